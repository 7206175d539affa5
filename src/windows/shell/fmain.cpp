/*
 * Builds the main window and carries each toolbar command from the controls to the subsystem that
 * does the work. The window keeps no stored copy of the button definition: it is gathered from the
 * pages and the hidden fields when a command needs it, handed to save, compile or preview, and put
 * back into the controls when the command may have changed it. Pictures come in from the image
 * page, the wizard or an opened file, and each route has to update the image paths and the shared
 * flags together. The build steps run in a fixed order, because later ones use controls made by
 * earlier ones.
 */
#include "windows/shell/fmain.h"

#include "platform/controls.h"
#include "platform/imaging_control.h"
#include "windows/applet/compile.h"
#include "windows/definition/add_url_dialog.h"
#include "windows/definition/definition_file.h"
#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/wizard.h"
#include "windows/preview/choose_window.h"
#include "windows/preview/preview.h"
#include "windows/shell/about_window.h"
#include "windows/shell/animated_character.h"
#include "windows/shell/options_page.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>

namespace {

// Index of the Options tab, which follows from the order of the addTab calls in buildPages: Image
// 0, Links 1, Properties 2, Options 3. A tab inserted before Options shifts it, and Preview would
// then bring up the wrong page unless this number moves too.
constexpr int kOptionsPage = 3;

}  // namespace

// buildHiddenFields must run before buildPages, which dereferences Imaging1 and Picture1, and
// wirePages must come last because it connects the finished pages and the wizard. Combo3 is still
// empty after this; Form_Load fills it.
fMain::fMain(Platform& p, QWidget* parent) : QWidget(parent), platform(p), CommonDialog1(p.dialogs)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Zandrelo"));
    // CustomizeWindowHint switches off the default decorations, so the title bar has just the
    // parts named here. The maximize button is absent because its hint is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    // A resizable border; nothing moves when the window is resized.
    resize(466, 441);
    // The form's text colour is kept off the palette: Qt would hand it down to every control,
    // while each control keeps its own colour.
    setBackground(this, kWindowGrey);
    // The layouts were measured in a small sans serif: in the desktop's larger default, captions such
    // as "Compile" and "Default Directory" would not fit their controls.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    buildToolbar();
    buildHiddenFields();
    buildPages();
    wirePages();
}

// Defined here rather than in the header because the unique_ptr members point to classes that the
// header only declares. Deleting them needs the full types, which this file includes.
fMain::~fMain() = default;

void fMain::buildToolbar()
{
    // The toolbar comes first in the tab order, with SSCommand2 second although it is out of sight.
    struct Tool {
        PictureButton** button;
        const char* name;
        const char* caption;
        int left;
        const char* tip;
        int tipLeft;  // pixels; -1: no tool tip
        const char* icon;
    };
    // Each row holds the address of the member that the loop fills. The left edges are in twips
    // and the tip positions in pixels, at 15 twips to a pixel: Open starts at 840, which is 56
    // pixels, and its tip is placed at 56 as well.
    const Tool tools[] = {
        {&SSCommand1, "SSCommand1", "&Preview", 120, "Preview the current document using the default browser", 8,
         "tool_preview"},
        {&SSCommand2, "SSCommand2", "&New", 10500, "", -1, "tool_new"},
        {&SSCommand3, "SSCommand3", "&Open", 840, "Open an existing button/link configuration", 56, "tool_open"},
        {&SSCommand4, "SSCommand4", "&Save", 1560, "Save the current button/link configuration", 100, "tool_save"},
        {&SSCommand13, "SSCommand13", "&Create", 2280, "Create your own buttons", 152, "tool_create"},
        {&SSCommand5, "SSCommand5", "&Compile", 3000, "Put the HTML in the clipboard", 200, "tool_compile"},
        {&SSCommand6, "SSCommand6", "&Quit", 3720, "Quit Zandrelo", 248, "tool_quit"},
        {&SSCommand7, "SSCommand7", "&Help", 4440, "Get Help", 296, "tool_help"},
    };
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        // The row at index 1 is SSCommand2, the one button with a top other than 0. Its left edge
        // of 10500 twips is 700 pixels, beyond the window's starting width of 466. A row inserted
        // above it would need this test changed.
        auto* b = captioned<PictureButton>(this, tools[i].name, QString::fromLatin1(tools[i].caption), tools[i].left,
                                           i == 1 ? 3960 : 0, 735, 855);
        b->tag = QString::fromLatin1(tools[i].tip);
        b->setPicture(QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(tools[i].icon))));
        // Copied into a local so that the lambda can hold it by value: the table is gone when this
        // method returns, while the connection lives as long as the button. The tip's text is read
        // from the button's tag when the mouse moves.
        const int tipLeft = tools[i].tipLeft;
        if (tipLeft >= 0)
            connect(b, &PictureButton::mouseMoved, this, [this, b, tipLeft] { tooltip(b->tag, tipLeft); });
        *tools[i].button = b;
    }
    // These connections have to follow the loop, since the members are null until it has stored
    // the buttons in them.
    connect(SSCommand1, &PictureButton::clicked, this, &fMain::SSCommand1_Click);
    connect(SSCommand2, &PictureButton::clicked, this, &fMain::SSCommand2_Click);
    connect(SSCommand3, &PictureButton::clicked, this, &fMain::SSCommand3_Click);
    connect(SSCommand4, &PictureButton::clicked, this, &fMain::SSCommand4_Click);
    connect(SSCommand13, &PictureButton::clicked, this, &fMain::SSCommand13_Click);
    connect(SSCommand5, &PictureButton::clicked, this, &fMain::SSCommand5_Click);
    connect(SSCommand6, &PictureButton::clicked, this, &fMain::SSCommand6_Click);
    connect(SSCommand7, &PictureButton::clicked, this, &fMain::SSCommand7_Click);
}

void fMain::buildPages()
{
    // Made later lies in front: SSTab1 joins the window after the wizard, so that it covers it.
    SSTab1 = new QTabWidget;
    // The wizard takes references to Imaging1, Picture1 and SSTab1, so all three must exist by
    // now. SSTab1 was therefore created without a parent and is given one only after the wizard
    // has become a child of the window.
    wizard = new Wizard(platform, CommonDialog1, flags, *Imaging1, *Picture1, *SSTab1, this);
    wizard->setObjectName(QStringLiteral("IndexTab1"));
    placeTw(wizard, 1080, 1320, 4875, 3735);
    SSTab1->setParent(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    placeTw(SSTab1, 120, 1080, 6735, 4815);
    // Made before the Options page, which takes a reference to it and switches its timer on and
    // off with the silence box.
    character = new AnimatedCharacter(platform, this);
    imagePage = new ImagePage(platform, CommonDialog1, *Imaging1, SSTab1);
    linksPage = new LinksPage(platform, CommonDialog1, SSTab1);
    propertiesPage = new PropertiesPage(CommonDialog1, SSTab1);
    optionsPage = new OptionsPage(platform, CommonDialog1, *character, SSTab1);
    SSTab1->addTab(imagePage, QStringLiteral("Image"));
    SSTab1->addTab(linksPage, QStringLiteral("Links"));
    SSTab1->addTab(propertiesPage, QStringLiteral("Properties"));
    SSTab1->addTab(optionsPage, QStringLiteral("Options"));
    SSTab1->setCurrentIndex(0);

    Picture3 = control<PictureBox>(this, "Picture3", 540, 5940, 5925, 600);
    Picture3->setAutoSize(true);
    Picture3->setPicture(QImage(QStringLiteral(":/pictures/banner.png")));
    connect(Picture3, &PictureBox::pressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { Picture3_MouseDown(b, k); });

    // One label serves all the toolbar tips; tooltip() gives it new text and a new place each
    // time. It is created after the toolbar and the tabs, so it is drawn in front of them.
    Label29 = control<QLabel>(this, "Label29", 180, 840, 570, 210);
    setBackground(Label29, 0x0000FFFF);
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPointSizeF(8.25);
    Label29->setFont(tipFont);
    Label29->setAlignment(Qt::AlignCenter);
    Label29->hide();

    // Help goes through F1 from every window, so the shortcut belongs to the whole application.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &fMain::SSCommand7_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &fMain::Timer1_Timer);
    Timer1->start();
}

// These controls hold values that have no place on a page, and they are read and written by
// collectHidden and showHidden. They lie to the right of the window's starting width: Combo3 at
// 9420 twips is at pixel 628, against 466. Text3 and Picture1 rely on that position alone, as they
// are not hidden.
void fMain::buildHiddenFields()
{
    auto hiddenLabel = [this](const char* name, const char* text, int left, int top) {
        auto* l = label(this, name, text, left, top, 1335, 255);
        l->hide();
        return l;
    };
    auto box = [this](const char* name, int left, int top, int width, int height) {
        auto* t = control<QLineEdit>(this, name, left, top, width, height);
        // A QLineEdit holds 32767 characters by default and cuts longer text without notice.
        // Raising the limit keeps long values whole when a definition is shown and gathered again.
        t->setMaxLength(std::numeric_limits<int>::max());
        return t;
    };
    Combo3 = control<QComboBox>(this, "Combo3", 9420, 4140, 975, 315);
    Combo3->hide();
    Label13 = hiddenLabel("Label13", "Font Size", 8040, 4140);
    Text5 = box("Text5", 9420, 4500, 975, 315);
    Text5->hide();
    Label24 = hiddenLabel("Label24", "List Size Width", 8040, 4500);
    Text14 = box("Text14", 9420, 4860, 975, 315);
    Text14->hide();
    Label28 = hiddenLabel("Label28", "List Size Height", 8040, 4860);
    Text6 = box("Text6", 9420, 5220, 2415, 285);
    Text6->hide();
    Label5 = hiddenLabel("Label5", "Title Caption", 8040, 5280);
    Text3[0] = box("Text3_0", 9540, 6000, 2175, 285);
    Text3[1] = box("Text3_1", 9600, 6480, 2235, 285);
    for (QLineEdit* path : Text3) {
        QPalette grey = path->palette();
        grey.setColor(QPalette::Base, bgr(kWindowGrey));
        path->setPalette(grey);
    }

    Imaging1 = control<ImagingControl>(this, "Imaging1", 9600, 2880, 1575, 495);
    Imaging1->hide();

    Picture1 = control<PictureBox>(this, "Picture1", 7740, 5820, 1695, 1215);
    Picture1->setAutoSize(true);
    Picture1->setEnabled(false);
}

void fMain::wirePages()
{
    connect(imagePage, &ImagePage::slotClicked, optionsPage, &OptionsPage::fillEmptyDefaultDirectory);
    connect(imagePage, &ImagePage::pictureLoaded, this, &fMain::setPicture);
    // With a URL, the dialog's text is replaced by it; without one, the text stays as it is, so a
    // dialog that is still open keeps what was typed. It may already be open behind this window,
    // which is why it is also raised and activated.
    connect(linksPage, &LinksPage::addRequested, this, [this](const std::optional<QString>& url) {
        frmAddURL& dialog = addUrlDialog();
        if (url)
            dialog.Text1->setText(*url);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
    connect(wizard, &Wizard::imagesSaved, this, &fMain::showCreatedImages);
}

// Gives the open dialog, or makes one if there is none. The reference holds only until the dialog
// is discarded, so callers should ask again each time instead of keeping it. After a discard
// addUrl_ is empty and the next call makes a new dialog.
frmAddURL& fMain::addUrlDialog()
{
    if (!addUrl_) {
        addUrl_ = std::make_unique<frmAddURL>(*this, platform, CommonDialog1, *linksPage);
        // Discarded by its close box: dropped at once, deleted once its close event is over.
        connect(addUrl_.get(), &frmAddURL::discarded, this, [this] { addUrl_.release()->deleteLater(); });
    }
    return *addUrl_;
}

// Unlike the Add URL dialog, this window has no discard connection here. Once made it is kept, and
// so is the browser list that Main puts into it at start-up.
fChoose& fMain::chooseWindow()
{
    if (!choose_)
        choose_ = std::make_unique<fChoose>();
    return *choose_;
}

// --- the definition ---

ButtonDefinition fMain::definition() const
{
    // The result is a fresh copy of what the controls hold now. Changes that a command makes to it
    // are lost unless they are shown back, as Compile and Preview do through showCompiled.
    ButtonDefinition d;
    propertiesPage->collect(d);
    linksPage->collect(d);
    collectHidden(d);
    return d;
}

void fMain::collectHidden(ButtonDefinition& d) const
{
    d.imageUp = Text3[0]->text();
    d.imageDown = Text3[1]->text();
    d.title = Text6->text();
    d.fontSize = Combo3->currentText();
    d.listWidth = Text5->text();
    d.listHeight = Text14->text();
}

void fMain::showDefinition(const ButtonDefinition& d)
{
    propertiesPage->show(d);
    linksPage->show(d);
    showHidden(d);
}

void fMain::showHidden(const ButtonDefinition& d)
{
    Text3[0]->setText(d.imageUp);
    Text3[1]->setText(d.imageDown);
    Text6->setText(d.title);
    select_entry(Combo3, d.fontSize, QStringLiteral("10"));
    Text5->setText(d.listWidth);
    Text14->setText(d.listHeight);
}

// Puts back less than showDefinition does. The links page, the image paths, the title and the font
// size are left alone, so a command that starts changing one of those in d would need it added
// here.
void fMain::showCompiled(const ButtonDefinition& d)
{
    propertiesPage->show(d);
    Text5->setText(d.listWidth);
    Text14->setText(d.listHeight);
}

// --- pictures ---

void fMain::setPicture(int slot, const QString& file, const QImage& picture)
{
    // Slot 0 is the up image and slot 1 the down image; Text3 has just these two entries, so no
    // other value may be passed. The path, the wizard's copy and the flag change together, because
    // Compile and Preview are given both the path and the flags.
    Text3[slot]->setText(file);
    (slot == 0 ? wizard->Picture5() : wizard->Picture6())->setPicture(picture);
    (slot == 0 ? flags.image10set : flags.image11set) = 1;
    showSizeOfPictures();
}

void fMain::showSizeOfPictures()
{
    // Without a size from the image page, the properties page keeps the size it shows.
    if (const auto size = imagePage->pictureSize())
        propertiesPage->setSize(*size);
}

void fMain::showCreatedImages(const CreatedImages& made)
{
    // The image page is told first because showSizeOfPictures asks it for the size. Both slots are
    // filled in one go, so both flags are set here instead of going through setPicture twice. The
    // wizard is cancelled last, after everything in made has been used.
    imagePage->showPictures(made.up, made.down);
    Text3[0]->setText(made.upPath);
    Text3[1]->setText(made.downPath);
    showSizeOfPictures();
    flags.image10set = 1;
    flags.image11set = 1;
    wizard->cancel();
}

// --- the toolbar's commands ---

void fMain::SSCommand3_Click()
{
    // No result leaves the title, fields, pictures and flags untouched. A picture that failed to
    // load does not count as no result: it is listed in failures, and the rest of the definition
    // is still shown.
    const auto opened = open_definition(platform, CommonDialog1, *Imaging1, optionsPage->defaultDirectory());
    if (!opened)
        return;
    setWindowTitle(QStringLiteral("Zandrelo - ") + opened->path);
    ButtonDefinition d = opened->definition;
    // Text14 is no entry of the file: it keeps what it holds.
    d.listHeight = Text14->text();
    flags.image10set = 1;
    flags.image11set = 1;
    // The pictures go to the image page and to the wizard, as they do when a single one is loaded.
    // showSizeOfPictures is not called, so the properties stay as the file gives them instead of
    // being replaced by the measured size.
    imagePage->showPictures(opened->up, opened->down);
    wizard->Picture5()->setPicture(opened->up);
    wizard->Picture6()->setPicture(opened->down);
    showDefinition(d);
    // Every field is in place before a picture that failed is reported, so no old value stays behind.
    for (const QString& failure : opened->failures)
        MsgBox(platform, failure);
}

void fMain::SSCommand4_Click()
{
    // The title takes the new path only when save_definition returns one; otherwise it goes on
    // naming the earlier file.
    if (const auto path = save_definition(platform, CommonDialog1, definition()))
        setWindowTitle(QStringLiteral("Zandrelo - ") + *path);
}

void fMain::SSCommand5_Click()
{
    // The directory is filled in first, so compile is not given an empty one. It works on the
    // local d, and showCompiled then copies the properties and list sizes it may have completed
    // back into the boxes.
    optionsPage->fillEmptyDefaultDirectory();
    ButtonDefinition d = definition();
    compile(platform, d, flags, optionsPage->defaultDirectory());
    showCompiled(d);
}

void fMain::SSCommand1_Click()
{
    optionsPage->fillEmptyDefaultDirectory();
    ButtonDefinition d = definition();
    // A local copy that preview may change, so it is written back to the Options page afterwards.
    // The definition is shown back whatever the outcome, and before a possible switch to the
    // Options tab, which happens only when the outcome asks for it.
    QString folder = optionsPage->defaultDirectory();
    const PreviewOutcome outcome =
        preview(platform, d, flags, optionsPage->defaultBrowser(), optionsPage->settings(), folder);
    optionsPage->setDefaultDirectory(folder);
    showCompiled(d);
    if (outcome.showOptions)
        SSTab1->setCurrentIndex(kOptionsPage);
}

void fMain::SSCommand13_Click()
{
    wizard->open();
}

void fMain::closeEvent(QCloseEvent* event)
{
    // Closing this window quits the whole program. Accepting the event alone would only close this
    // one window, and another that is still open could keep the event loop running.
    event->accept();
    SSCommand6_Click();
}
