#include "windows/imaging/wizard.h"

#include "platform/geometry.h"
#include "platform/imaging_control.h"
#include "windows/shell/fmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

namespace {

constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr int kOpenLeft = 72;      // pixels: the designed place
constexpr int kParkedLeft = 1000;  // pixels: beyond the main window's client area

// A captioned control at its place in twips, on the pages' grey.
template <typename Control>
Control* placed(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    auto* c = new Control(QString::fromLatin1(text), parent);
    c->setObjectName(QString::fromLatin1(name));
    placeTw(c, left, top, width, height);
    setBackground(c, kGrey);
    return c;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    return placed<QGroupBox>(parent, name, caption, left, top, width, height);
}

QGroupBox* pageFrame(QWidget* page, const char* name, const char* caption)
{
    setBackground(page, kGrey);
    return frame(page, name, caption, 0, 0, 4845, 3420);
}

PictureButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    return placed<PictureButton>(parent, name, caption, left, top, width, height);
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    auto* l = placed<QLabel>(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QScrollBar* scrollBar(QWidget* parent, const char* name, int left, int top, int min, int max, int value, int small,
                      int large)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    placeTw(s, left, top, 1815, 255);
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(small);
    s->setPageStep(large);
    return s;
}

PictureBox* stepBox(QWidget* parent, const char* name)
{
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setBorder(true);
    p->setAutoSize(true);
    placeTw(p, 120, 240, 1695, 1215);
    return p;
}

// Torch cells of each corner box, unlit and lit.
constexpr int kUnlitCell[4] = {0, 2, 6, 4};
constexpr int kLitCell[4] = {1, 3, 7, 5};

}  // namespace

// ---- Step 1: the flat picture ----

Step1Page::Step1Page(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Step1"));
    Frame2 = pageFrame(this, "Frame2", "Step 1");
    Label15 = label(Frame2, "Label15", "", 120, 240, 4455, 495);
    Frame12 = frame(Frame2, "Frame12", "Preview", 1440, 840, 1815, 1695);
    Imaging2 = new ImagingControl(Frame12);
    Imaging2->setObjectName(QStringLiteral("Imaging2"));
    placeTw(Imaging2, 120, 240, 1575, 1335);
    ElasticPanel2 = button(Frame2, "ElasticPanel2", "&Get Image", 240, 2760, 975, 375);
    ElasticPanel4 = button(Frame2, "ElasticPanel4", "C&ancel", 1320, 2760, 975, 375);
    ElasticPanel3 = button(Frame2, "ElasticPanel3", "&Next", 3480, 2760, 975, 375);

    connect(ElasticPanel2, &PictureButton::clicked, this, &Step1Page::ElasticPanel2_Click);
    connect(ElasticPanel4, &PictureButton::clicked, this, [this] { m.wizard->cancel(); });
    connect(ElasticPanel3, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(1); });
}

void Step1Page::ElasticPanel2_Click()
{
    CommonDialog& dialog = m.CommonDialog1;
    dialog.prepare(QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif"), 1, QString());
    if (!dialog.ShowOpen())
        return;
    const QString file = dialog.FileName;
    if (!Imaging2->LoadFile(file)) {
        QString text = QStringLiteral("The picture \"%1\" cannot be loaded.").arg(file);
        if (!Imaging2->lastError().isEmpty())
            text += QLatin1Char('\n') + Imaging2->lastError();
        m.MsgBox(text);
        return;
    }
    m.create_pic_loaded = 1;

    const float frameW = float(Frame12->width() * kTwipsPerPixel);
    const float frameH = float(Frame12->height() * kTwipsPerPixel);
    const float left = frameW / 2.0f - float(Imaging2->width() * kTwipsPerPixel) / 2.0f;
    const float top = frameH / 2.0f - float(Imaging2->height() * kTwipsPerPixel) / 2.0f;
    Imaging2->move(px(left), px(top));

    m.wizard->Picture5()->clear();
    m.wizard->Picture6()->clear();
}

// ---- Step 2: depth, width and the light source ----

Step2Page::Step2Page(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Step2"));
    Frame8 = pageFrame(this, "Frame8", "Step 2");
    Label16 = label(Frame8, "Label16", "", 120, 240, 2175, 1155);
    Label12 = label(Frame8, "Label12", "Bevel depth", 360, 1500, 975, 255);
    HScroll2 = scrollBar(Frame8, "HScroll2", 360, 1740, 0, 50, 0, 5, 25);
    Label27 = label(Frame8, "Label27", "Bevel width", 360, 2100, 1515, 255);
    // A width of 0 would still draw one-pixel bands; the scale starts where a bevel shows.
    HScroll1 = scrollBar(Frame8, "HScroll1", 360, 2340, 1, 20, 1, 2, 10);

    struct Place {
        int left, top, width, height;
    };
    const Place corners[4] = {
        {2520, 480, 735, 735}, {3720, 480, 735, 765}, {3720, 1680, 765, 765}, {2520, 1680, 765, 765}};
    for (int i = 0; i < 4; ++i) {
        auto* p = new PictureBox(Frame8);
        p->setObjectName(QStringLiteral("Picture4_%1").arg(i));
        placeTw(p, corners[i].left, corners[i].top, corners[i].width, corners[i].height);
        p->setBackgroundColour(0x00FFFFFF);
        p->setAutoSize(true);
        connect(p, &PictureBox::clicked, this, [this, i] { Picture4_Click(i); });
        Picture4[std::size_t(i)] = p;
    }
    Picture7 = new PictureBox(Frame8);
    Picture7->setObjectName(QStringLiteral("Picture7"));
    placeTw(Picture7, 3240, 1200, 495, 495);
    Picture7->setBorder(true);

    ElasticPanel12 = button(Frame8, "ElasticPanel12", "Cancel", 1320, 2760, 975, 375);
    ElasticPanel9 = button(Frame8, "ElasticPanel9", "Back", 2400, 2760, 975, 375);
    ElasticPanel10 = button(Frame8, "ElasticPanel10", "Next", 3480, 2760, 975, 375);
    connect(ElasticPanel12, &PictureButton::clicked, this, [this] { m.wizard->cancel(); });
    connect(ElasticPanel9, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(0); });
    connect(ElasticPanel10, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(2); });

    PictureClip1 = PictureClip(QImage(QStringLiteral(":/pictures/torches.png")), 2, 4);
    // The start state; the light source itself is set by the start-up.
    for (int i = 0; i < 4; ++i)
        Picture4[std::size_t(i)]->setPicture(PictureClip1.GraphicCell(i == 0 ? kLitCell[i] : kUnlitCell[i]));
}

void Step2Page::Picture4_Click(int i)
{
    m.light_source = qint16(i);
    for (int j = 0; j < 4; ++j)
        Picture4[std::size_t(j)]->setPicture(PictureClip1.GraphicCell(j == i ? kLitCell[j] : kUnlitCell[j]));
}

// ---- Step 3: make and try ----

Step3Page::Step3Page(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Step3"));
    Frame7 = pageFrame(this, "Frame7", "Step 3");
    Label17 = label(Frame7, "Label17", "", 120, 240, 4455, 495);
    Frame9 = frame(Frame7, "Frame9", "Preview Up", 360, 840, 1935, 1575);
    Picture5 = stepBox(Frame9, "Picture5");
    Frame13 = frame(Frame7, "Frame13", "Preview Down", 2520, 840, 1935, 1575);
    Picture6 = stepBox(Frame13, "Picture6");
    command4 = button(Frame7, "command4", "Make", 240, 2760, 1005, 375);
    ElasticPanel13 = button(Frame7, "ElasticPanel13", "Cancel", 1320, 2760, 975, 375);
    ElasticPanel5 = button(Frame7, "ElasticPanel5", "Back", 2400, 2760, 975, 375);
    ElasticPanel6 = button(Frame7, "ElasticPanel6", "Next", 3480, 2760, 975, 375);

    connect(Picture5, &PictureBox::pressed, this, [this] { Picture5_MouseDown(); });
    connect(Picture5, &PictureBox::released, this, [this] { Picture5_MouseUp(); });
    connect(command4, &PictureButton::clicked, this, [this] { m.make_button_images(); });
    connect(ElasticPanel13, &PictureButton::clicked, this, [this] { m.wizard->cancel(); });
    connect(ElasticPanel5, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(1); });
    connect(ElasticPanel6, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(3); });
}

void Step3Page::Picture5_MouseDown()
{
    m.Picture1->setPicture(Picture5->picture());
    Picture5->setPicture(Picture6->picture());
}

void Step3Page::Picture5_MouseUp()
{
    Picture5->setPicture(m.Picture1->picture());
}

// ---- Step 4: save ----

Step4Page::Step4Page(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Step4"));
    Frame10 = pageFrame(this, "Frame10", "Step 4");
    Picture12 = new PictureBox(Frame10);
    Picture12->setObjectName(QStringLiteral("Picture12"));
    placeTw(Picture12, 180, 360, 2400, 2295);
    Picture12->setAutoSize(true);
    Picture12->setPicture(QImage(QStringLiteral(":/pictures/step4.png")));
    Label18 = label(Frame10, "Label18", "", 2760, 300, 1815, 2235);
    ElasticPanel11 = button(Frame10, "ElasticPanel11", "Cancel", 1320, 2760, 975, 375);
    ElasticPanel7 = button(Frame10, "ElasticPanel7", "Back", 2400, 2760, 975, 375);
    commandsave = button(Frame10, "commandsave", "Done", 3480, 2760, 975, 375);

    connect(ElasticPanel11, &PictureButton::clicked, this, [this] { m.wizard->cancel(); });
    connect(ElasticPanel7, &PictureButton::clicked, this, [this] { m.wizard->setCurrentIndex(2); });
    connect(commandsave, &PictureButton::clicked, this, [this] { m.commandsave_Click(); });
}

// ---- the index tab ----

Wizard::Wizard(fMain& main, QWidget* parent) : QTabWidget(parent), m(main)
{
    step1 = new Step1Page(main, this);
    step2 = new Step2Page(main, this);
    step3 = new Step3Page(main, this);
    step4 = new Step4Page(main, this);
    addTab(step1, QStringLiteral("Step 1"));
    addTab(step2, QStringLiteral("Step 2"));
    addTab(step3, QStringLiteral("Step 3"));
    addTab(step4, QStringLiteral("Step 4"));
    setCurrentIndex(0);
    // Covered: SSTab1 lies over it, but its tab strip is not painted everywhere, so the wizard would
    // show through; it stays hidden until Create.
    hide();
}

void Wizard::open()
{
    m.SSTab1->hide();
    setCurrentIndex(0);
    move(kOpenLeft, y());
    show();
    Picture5()->clear();
    Picture6()->clear();
    state_ = State::Open;
}

void Wizard::cancel()
{
    move(kParkedLeft, y());
    m.SSTab1->show();
    state_ = State::Parked;
}

bool Wizard::isOpen() const
{
    return state_ == State::Open;
}

void fMain::SSCommand13_Click()
{
    wizard->open();
}
