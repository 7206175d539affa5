// The progress window shown while Make runs.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

class fRender : public QWidget {
    Q_OBJECT
public:
    fRender();
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // Sets the bar and repaints it, only when the whole-number value changes.
    void setProgress(double value);
    int repaints = 0;  // how often the bar was repainted, for tests
};
