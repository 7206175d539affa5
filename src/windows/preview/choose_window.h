// Holder of the list of known browsers; never shown.
#pragma once

#include <QWidget>

class QComboBox;

class fChoose : public QWidget {
    Q_OBJECT
public:
    fChoose();
    QComboBox* Combo1 = nullptr;
};
