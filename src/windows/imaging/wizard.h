// The image wizard IndexTab1: four steps that take the place of the main window's pages while open.
#pragma once

#include "imaging/bevel.h"
#include "platform/common_dialog.h"
#include "platform/widgets.h"
#include "values/flags.h"

#include <QTabWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QScrollBar;
class ImagingControl;
class Wizard;
class fRender;

class Step1Page : public QWidget {
    Q_OBJECT
public:
    Step1Page(Wizard& wizard, QWidget* parent);
    QGroupBox* Frame2 = nullptr;
    QLabel* Label15 = nullptr;
    QGroupBox* Frame12 = nullptr;
    ImagingControl* Imaging2 = nullptr;
    PictureButton* ElasticPanel2 = nullptr;  // &Get Image
    PictureButton* ElasticPanel4 = nullptr;  // C&ancel
    PictureButton* ElasticPanel3 = nullptr;  // &Next
    void ElasticPanel2_Click();

private:
    Wizard& w;
};

class Step2Page : public QWidget {
    Q_OBJECT
public:
    Step2Page(Wizard& wizard, QWidget* parent);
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
    // The corner clicked becomes the light source; it alone shows a lit torch.
    void Picture4_Click(int i);

private:
    Wizard& w;
};

class Step3Page : public QWidget {
    Q_OBJECT
public:
    Step3Page(Wizard& wizard, QWidget* parent);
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
    Wizard& w;
};

class Step4Page : public QWidget {
    Q_OBJECT
public:
    Step4Page(Wizard& wizard, QWidget* parent);
    QGroupBox* Frame10 = nullptr;
    PictureBox* Picture12 = nullptr;
    QLabel* Label18 = nullptr;
    PictureButton* ElasticPanel11 = nullptr;  // Cancel
    PictureButton* ElasticPanel7 = nullptr;   // Back
    PictureButton* commandsave = nullptr;     // Done
};

// The made images as Done saved them, read back from their files.
struct CreatedImages {
    QString upPath;
    QImage up;
    QString downPath;
    QImage down;
};

class Wizard : public QTabWidget {
    Q_OBJECT
public:
    // `pages` is the tabbed control the wizard takes the place of; Imaging1 and Picture1 are the main
    // window's hidden imaging control and press-preview copy.
    Wizard(Platform& platform, CommonDialog& dialog, Flags& flags, ImagingControl& Imaging1, PictureBox& Picture1,
           QWidget& pages, QWidget* parent);
    ~Wizard() override;

    Step1Page* step1 = nullptr;
    Step2Page* step2 = nullptr;
    Step3Page* step3 = nullptr;
    Step4Page* step4 = nullptr;

    PictureBox* Picture5() const { return step3->Picture5; }
    PictureBox* Picture6() const { return step3->Picture6; }
    int lightSource() const { return flags.light_source; }

    enum class State { Covered, Open, Parked };

    void open();    // Create: the first control of Step 1 takes the focus
    void cancel();  // any Cancel: parked at 1000 pixels, the pages shown again
    bool isOpen() const;
    State state() const { return state_; }

    void make_button_images();  // Make
    void commandsave_Click();   // Done

    // The progress window, made on first use.
    fRender& renderWindow();
    fRender* render() const { return render_.get(); }

    Platform& platform;
    CommonDialog& dialog;
    Flags& flags;
    ImagingControl& Imaging1;
    PictureBox& Picture1;

signals:
    // Done saved both images; the wizard is still open.
    void imagesSaved(const CreatedImages& images);

private:
    QWidget& pages_;
    std::unique_ptr<fRender> render_;
    bevel::Buffers buffers_;  // the made images' memory, kept from one Make to the next
    State state_ = State::Covered;
};
