// The hidden about window, opened by a modified mouse press on the banner.
#pragma once

#include "platform/layers.h"
#include "platform/widgets.h"

#include <QWidget>

class QLabel;
class QPushButton;
class ImagingControl;

class fMe : public QWidget {
    Q_OBJECT
public:
    // A window of its own that goes with `owner`, the main window.
    explicit fMe(QWidget& owner);

    QLabel* Label2 = nullptr;
    PictureBox* Picture2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command2 = nullptr;  // Cool!
    QPushButton* Command1 = nullptr;  // Head Rush
    PictureBox* Picture1 = nullptr;   // the stored photograph, never seen
    ImagingControl* Imaging1 = nullptr;
    double label1LeftTwips = 4320;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    // One of the 36 steps of the spin: the photograph turned by i x 10 degrees, Label1 moved on.
    void spin_step(int i);

    static QString greeting();
    static QString slidingLine();

signals:
    // Closed by its close box: the owner drops it, and the next opening makes a new one.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;
};
