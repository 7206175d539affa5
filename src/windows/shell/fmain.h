// The main window: the frame and toolbar, the pages of the tabbed control and the wizard, the hidden
// fields of the button definition and the public flags. The toolbar's handlers call the commands,
// which live beside their subsystems; this window only wires them to its pages.
#pragma once

#include "platform/common_dialog.h"
#include "platform/layers.h"
#include "platform/widgets.h"
#include "values/button_definition.h"
#include "values/flags.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;
class ImagingControl;
class ImagePage;
class LinksPage;
class PropertiesPage;
class OptionsPage;
class Wizard;
class AnimatedCharacter;
struct CreatedImages;
class frmAddURL;
class fMe;
class fChoose;

class fMain : public QWidget {
    Q_OBJECT
public:
    explicit fMain(Platform& platform, QWidget* parent = nullptr);
    ~fMain() override;

    Platform& platform;
    CommonDialog CommonDialog1;
    Flags flags;

    // --- frame (shell) ---
    PictureButton* SSCommand1 = nullptr;   // &Preview
    PictureButton* SSCommand2 = nullptr;   // &New, off the visible area
    PictureButton* SSCommand3 = nullptr;   // &Open
    PictureButton* SSCommand4 = nullptr;   // &Save
    PictureButton* SSCommand13 = nullptr;  // &Create
    PictureButton* SSCommand5 = nullptr;   // &Compile
    PictureButton* SSCommand6 = nullptr;   // &Quit
    PictureButton* SSCommand7 = nullptr;   // &Help
    QTabWidget* SSTab1 = nullptr;
    PictureBox* Picture3 = nullptr;  // banner
    QLabel* Label29 = nullptr;       // tool tip
    QTimer* Timer1 = nullptr;

    // --- pages ---
    ImagePage* imagePage = nullptr;            // SSTab1 page 0, Frame3
    LinksPage* linksPage = nullptr;            // page 1, Frame11
    PropertiesPage* propertiesPage = nullptr;  // page 2, Frame1
    OptionsPage* optionsPage = nullptr;        // page 3, Frame5
    Wizard* wizard = nullptr;                  // IndexTab1
    AnimatedCharacter* character = nullptr;    // Picture8, Timer2, Timer3

    // --- hidden fields of the button definition (outside the client area) ---
    QComboBox* Combo3 = nullptr;        // font size
    QLineEdit* Text5 = nullptr;         // list size width ("Max Size")
    QLineEdit* Text14 = nullptr;        // list size height
    QLineEdit* Text6 = nullptr;         // title caption
    std::array<QLineEdit*, 2> Text3{};  // up and down image paths
    QLabel* Label13 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label5 = nullptr;

    // --- hidden work surfaces ---
    ImagingControl* Imaging1 = nullptr;
    PictureBox* Picture1 = nullptr;  // copy of the up image during the wizard's press preview

    // --- windows made on first use, held here and dropped when discarded ---
    frmAddURL& addUrlDialog();
    frmAddURL* addUrl() const { return addUrl_.get(); }
    fMe* about() const { return about_.get(); }
    fChoose& chooseWindow();

    // The definition as the pages and the hidden fields hold it, and shown back into them.
    ButtonDefinition definition() const;
    void showDefinition(const ButtonDefinition& d);

    // --- handlers ---
    void Form_Load();
    void tooltip(const QString& tool_tag, int X);
    void Timer1_Timer();
    void SSCommand1_Click();                                                       // Preview
    void SSCommand2_Click();                                                       // New
    void SSCommand3_Click();                                                       // Open
    void SSCommand4_Click();                                                       // Save
    void SSCommand13_Click();                                                      // Create
    void SSCommand5_Click();                                                       // Compile
    void SSCommand6_Click();                                                       // Quit
    void SSCommand7_Click();                                                       // Help
    void Picture3_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift);  // about window

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildPages();
    void buildHiddenFields();
    void wirePages();
    // The hidden fields' part of the definition.
    void collectHidden(ButtonDefinition& d) const;
    void showHidden(const ButtonDefinition& d);
    // After Compile or Preview: the defaults the fragment wrote into empty boxes.
    void showCompiled(const ButtonDefinition& d);
    void setPicture(int slot, const QString& file, const QImage& picture);
    void showSizeOfPictures();
    void showCreatedImages(const CreatedImages& made);

    std::unique_ptr<frmAddURL> addUrl_;
    std::unique_ptr<fMe> about_;
    std::unique_ptr<fChoose> choose_;
};
