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
    // Shows the window and paints it before returning, so the bar is seen while Make holds the loop.
    void showDrawn();
    // Sets the bar and repaints it, only when the whole-number value changes.
    void setProgress(double value);
    int repaints = 0;  // how often the bar was repainted, for tests
};
