// The main window. It composes the pages of the tabbed control and the wizard, holds the toolbar and
// the hidden fields of the button definition, and carries the public flags between subsystems.
// Its methods are defined beside the subsystem they belong to (applet/, preview/, definition/, ...).
#pragma once

#include "platform/common_dialog.h"
#include "platform/layers.h"
#include "platform/widgets.h"

#include <QWidget>
#include <array>
#include <cstdint>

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
class frmAddURL;
class fMe;
class fRender;
class fChoose;

// Module-level variables of the shared module.
extern qint16 animation_frame;
extern qint16 image_filter_index;

class fMain : public QWidget {
    Q_OBJECT
public:
    explicit fMain(Platform& platform, QWidget* parent = nullptr);
    ~fMain() override;

    Platform& platform;
    CommonDialog CommonDialog1;

    // Paths in the program's folder.
    QString settingsFile() const;  // program folder + "/zandrelo.ini"
    QString helpFile() const;      // program folder + "/zandrelo.hlp"
    QString programFile(const QString& name) const;

    // A message box with the program's title and one OK button.
    void MsgBox(const QString& text);

    // --- public flags (16-bit, 0/1) ---
    qint16 image10set = 0;
    qint16 image11set = 0;
    qint16 clip_only = 0;
    qint16 create_pic_loaded = 0;
    qint16 create_new_pic = 0;
    qint16 light_source = 0;

    // --- frame (shell) ---
    std::array<PictureButton*, 8> toolbar{};  // in the order below
    PictureButton* SSCommand1 = nullptr;      // &Preview
    PictureButton* SSCommand2 = nullptr;      // &New, off the visible area
    PictureButton* SSCommand3 = nullptr;      // &Open
    PictureButton* SSCommand4 = nullptr;      // &Save
    PictureButton* SSCommand13 = nullptr;     // &Create
    PictureButton* SSCommand5 = nullptr;      // &Compile
    PictureButton* SSCommand6 = nullptr;      // &Quit
    PictureButton* SSCommand7 = nullptr;      // &Help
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

    // --- windows created on first use ---
    frmAddURL* addUrl = nullptr;
    fMe* about = nullptr;
    fRender* render = nullptr;
    fChoose* choose = nullptr;
    frmAddURL& addUrlDialog();  // creates it when needed
    fRender& renderWindow();
    fChoose& chooseWindow();

    // --- shell (shell/) ---
    void Form_Load();
    void tooltip(const QString& tool_tag, int X);
    void Timer1_Timer();
    void SSCommand2_Click();
    void SSCommand6_Click();                                                       // Quit
    void SSCommand7_Click();                                                       // Help
    void Picture3_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift);  // about window

    // --- definition (definition/) ---
    void add_file2();
    void SSCommand3_Click();  // Open
    void SSCommand4_Click();  // Save
    void command6_Click();    // Import

    // --- applet (applet/) ---
    void clip_html();
    static QString path_to_html(const QString& path);
    void SSCommand5_Click();  // Compile

    // --- preview (preview/) ---
    void SSCommand1_Click();  // Preview
    void preview_html(const QString& browserfile);
    void default_browser();

    // --- imaging (imaging/) ---
    void SSCommand13_Click();  // Create
    void make_button_images();
    static std::int32_t lum_point(const std::int32_t& pic_point, const qint16& percent_shade);
    void commandsave_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildHiddenFields();
};
