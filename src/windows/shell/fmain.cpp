#include "windows/shell/fmain.h"

#include "windows/definition/add_url_dialog.h"
#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/render_window.h"
#include "windows/imaging/wizard.h"
#include "platform/geometry.h"
#include "platform/imaging_control.h"
#include "windows/preview/choose_window.h"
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

qint16 animation_frame = 0;
qint16 image_filter_index = 0;

fMain::fMain(Platform& p, QWidget* parent) : QWidget(parent), platform(p), CommonDialog1(p.dialogs)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Zandrelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/app_icon.png")))));
    // A resizable border; nothing moves when the window is resized.
    resize(466, 441);
    // The form's text colour is kept off the palette: Qt would hand it down to every control,
    // while each control keeps its own colour.
    setBackground(this, 0x00C0C0C0);
    // The layouts were measured in a small sans serif: in the desktop's larger default, captions such
    // as "Compile" and "Default Directory" would not fit their controls.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    buildFrame();
    buildHiddenFields();
}

// The windows made on first use are top-level windows of their own: they go with the main window.
fMain::~fMain()
{
    delete about;
    delete render;
    delete choose;
    delete addUrl;
}

QString fMain::programFile(const QString& name) const
{
    return platform.programFolder + QLatin1Char('/') + name;
}

QString fMain::settingsFile() const
{
    return programFile(QStringLiteral("zandrelo.ini"));
}
QString fMain::helpFile() const
{
    return programFile(QStringLiteral("zandrelo.hlp"));
}

void fMain::MsgBox(const QString& text)
{
    platform.messages.show(MessageRequest{text});
}

void fMain::buildFrame()
{
    // Listed first lies in front: the wizard is created before SSTab1 so that SSTab1 covers it.
    wizard = new Wizard(*this, this);
    wizard->setObjectName(QStringLiteral("IndexTab1"));
    placeTw(wizard, 1080, 1320, 4875, 3735);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    placeTw(SSTab1, 120, 1080, 6735, 4815);
    imagePage = new ImagePage(*this, SSTab1);
    linksPage = new LinksPage(*this, SSTab1);
    propertiesPage = new PropertiesPage(*this, SSTab1);
    optionsPage = new OptionsPage(*this, SSTab1);
    SSTab1->addTab(imagePage, QStringLiteral("Image"));
    SSTab1->addTab(linksPage, QStringLiteral("Links"));
    SSTab1->addTab(propertiesPage, QStringLiteral("Properties"));
    SSTab1->addTab(optionsPage, QStringLiteral("Options"));
    SSTab1->setCurrentIndex(0);

    struct Tool {
        PictureButton** button;
        const char* name;
        const char* caption;
        int left;
        const char* tip;
        int tipLeft;  // pixels; -1: no tool tip
        const char* icon;
    };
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
        auto* b = new PictureButton(QString::fromLatin1(tools[i].caption), this);
        b->setObjectName(QString::fromLatin1(tools[i].name));
        b->tag = QString::fromLatin1(tools[i].tip);
        placeTw(b, tools[i].left, i == 1 ? 3960 : 0, 735, 855);
        setBackground(b, 0x00C0C0C0);
        const QImage icon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(tools[i].icon)));
        if (!icon.isNull())
            b->setPicture(icon);
        const int tipLeft = tools[i].tipLeft;
        if (tipLeft >= 0)
            connect(b, &PictureButton::mouseMoved, this, [this, b, tipLeft] { tooltip(b->tag, tipLeft); });
        *tools[i].button = b;
        toolbar[i] = b;
    }
    connect(SSCommand1, &PictureButton::clicked, this, &fMain::SSCommand1_Click);
    connect(SSCommand2, &PictureButton::clicked, this, &fMain::SSCommand2_Click);
    connect(SSCommand3, &PictureButton::clicked, this, &fMain::SSCommand3_Click);
    connect(SSCommand4, &PictureButton::clicked, this, &fMain::SSCommand4_Click);
    connect(SSCommand13, &PictureButton::clicked, this, &fMain::SSCommand13_Click);
    connect(SSCommand5, &PictureButton::clicked, this, &fMain::SSCommand5_Click);
    connect(SSCommand6, &PictureButton::clicked, this, &fMain::SSCommand6_Click);
    connect(SSCommand7, &PictureButton::clicked, this, &fMain::SSCommand7_Click);

    character = new AnimatedCharacter(*this, this);

    Picture3 = new PictureBox(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAutoSize(true);
    placeTw(Picture3, 540, 5940, 5925, 600);
    Picture3->setPicture(QImage(QStringLiteral(":/pictures/banner.png")));
    connect(Picture3, &PictureBox::pressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers k) { Picture3_MouseDown(b, k); });

    Label29 = new QLabel(this);
    Label29->setObjectName(QStringLiteral("Label29"));
    placeTw(Label29, 180, 840, 570, 210);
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

void fMain::buildHiddenFields()
{
    auto hiddenLabel = [this](const char* name, const char* text, int left, int top) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        placeTw(l, left, top, 1335, 255);
        l->hide();
        return l;
    };
    auto box = [this](const char* name, int left, int top, int width, int height, bool hidden) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        placeTw(t, left, top, width, height);
        if (hidden)
            t->hide();
        return t;
    };
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    placeTw(Combo3, 9420, 4140, 975, 315);
    Combo3->hide();
    Label13 = hiddenLabel("Label13", "Font Size", 8040, 4140);
    Text5 = box("Text5", 9420, 4500, 975, 315, true);
    Label24 = hiddenLabel("Label24", "List Size Width", 8040, 4500);
    Text14 = box("Text14", 9420, 4860, 975, 315, true);
    Label28 = hiddenLabel("Label28", "List Size Height", 8040, 4860);
    Text6 = box("Text6", 9420, 5220, 2415, 285, true);
    Label5 = hiddenLabel("Label5", "Title Caption", 8040, 5280);
    Text3[0] = box("Text3_0", 9540, 6000, 2175, 285, false);
    Text3[1] = box("Text3_1", 9600, 6480, 2235, 285, false);
    for (QLineEdit* path : Text3) {
        QPalette grey = path->palette();
        grey.setColor(QPalette::Base, bgr(0x00C0C0C0));
        path->setPalette(grey);
    }

    Imaging1 = new ImagingControl(this);
    Imaging1->setObjectName(QStringLiteral("Imaging1"));
    placeTw(Imaging1, 9600, 2880, 1575, 495);
    Imaging1->hide();

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoSize(true);
    placeTw(Picture1, 7740, 5820, 1695, 1215);
    Picture1->setEnabled(false);
}

frmAddURL& fMain::addUrlDialog()
{
    if (!addUrl)
        addUrl = new frmAddURL(*this);
    return *addUrl;
}

fRender& fMain::renderWindow()
{
    if (!render)
        render = new fRender();
    return *render;
}

fChoose& fMain::chooseWindow()
{
    if (!choose)
        choose = new fChoose();
    return *choose;
}

void fMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    SSCommand6_Click();
}
