// The image wizard IndexTab1: four steps that take the place of SSTab1 while open.
#pragma once

#include "platform/widgets.h"

#include <QTabWidget>
#include <array>

class QGroupBox;
class QLabel;
class QScrollBar;
class ImagingControl;
class fMain;

class Step1Page : public QWidget {
    Q_OBJECT
public:
    Step1Page(fMain& main, QWidget* parent);
    QGroupBox* Frame2 = nullptr;
    QLabel* Label15 = nullptr;
    QGroupBox* Frame12 = nullptr;
    ImagingControl* Imaging2 = nullptr;
    PictureButton* ElasticPanel2 = nullptr;  // &Get Image
    PictureButton* ElasticPanel4 = nullptr;  // C&ancel
    PictureButton* ElasticPanel3 = nullptr;  // &Next
    void ElasticPanel2_Click();

private:
    fMain& m;
};

class Step2Page : public QWidget {
    Q_OBJECT
public:
    Step2Page(fMain& main, QWidget* parent);
    QGroupBox* Frame8 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label12 = nullptr;
    QScrollBar* HScroll2 = nullptr;  // bevel depth 0..50
    QLabel* Label27 = nullptr;
    QScrollBar* HScroll1 = nullptr;  // bevel width ..20
    std::array<PictureBox*, 4> Picture4{};
    PictureBox* Picture7 = nullptr;
    PictureButton* ElasticPanel12 = nullptr;  // Cancel
    PictureButton* ElasticPanel9 = nullptr;   // Back
    PictureButton* ElasticPanel10 = nullptr;  // Next
    PictureClip PictureClip1;                 // 2 rows of 4 torch cells
    void Picture4_Click(int i);

private:
    fMain& m;
};

class Step3Page : public QWidget {
    Q_OBJECT
public:
    Step3Page(fMain& main, QWidget* parent);
    QGroupBox* Frame7 = nullptr;
    QLabel* Label17 = nullptr;
    QGroupBox* Frame9 = nullptr;
    PictureBox* Picture5 = nullptr;  // up image
    QGroupBox* Frame13 = nullptr;
    PictureBox* Picture6 = nullptr;           // down image
    PictureButton* command4 = nullptr;        // Make
    PictureButton* ElasticPanel13 = nullptr;  // Cancel
    PictureButton* ElasticPanel5 = nullptr;   // Back
    PictureButton* ElasticPanel6 = nullptr;   // Next
    void Picture5_MouseDown();
    void Picture5_MouseUp();

private:
    fMain& m;
};

class Step4Page : public QWidget {
    Q_OBJECT
public:
    Step4Page(fMain& main, QWidget* parent);
    QGroupBox* Frame10 = nullptr;
    PictureBox* Picture12 = nullptr;
    QLabel* Label18 = nullptr;
    PictureButton* ElasticPanel11 = nullptr;  // Cancel
    PictureButton* ElasticPanel7 = nullptr;   // Back
    PictureButton* commandsave = nullptr;     // Done

private:
    fMain& m;
};

class Wizard : public QTabWidget {
    Q_OBJECT
public:
    Wizard(fMain& main, QWidget* parent);
    Step1Page* step1 = nullptr;
    Step2Page* step2 = nullptr;
    Step3Page* step3 = nullptr;
    Step4Page* step4 = nullptr;

    PictureBox* Picture5() const { return step3->Picture5; }
    PictureBox* Picture6() const { return step3->Picture6; }

    enum class State { Covered, Open, Parked };

    void open();    // Create
    void cancel();  // any Cancel: parked at 1000 pixels, SSTab1 shown
    bool isOpen() const;
    State state() const { return state_; }

private:
    fMain& m;
    State state_ = State::Covered;
};
