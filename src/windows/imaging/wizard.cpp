/*
 * Builds a four-step image wizard and switches it with the main window's pages. Each page
 * constructor creates its controls and wires its buttons back to the Wizard, which changes the tab
 * index, cancels, or runs Make and Done. Step 1 loads a picture, Step 2 records the light source,
 * and Step 3 shows the up and down images. The steps share the Wizard's flags and its Picture1,
 * and a newly loaded picture empties the images of Step 3. The Wizard starts hidden; open() and
 * cancel() move it in and out of view and keep state_ in step.
 */
#include "windows/imaging/wizard.h"

#include "platform/busy_cursor.h"
#include "platform/controls.h"
#include "platform/imaging_control.h"
#include "windows/imaging/render_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int kOpenLeft = 72;      // pixels: the designed place
constexpr int kParkedLeft = 1000;  // pixels: beyond the main window's client area

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    return captioned<QGroupBox>(parent, name, QString::fromLatin1(caption), left, top, width, height);
}

QGroupBox* pageFrame(QWidget* page, const char* name, const char* caption)
{
    // The frame sits at the page's corner, so coordinates given inside it count from the page's
    // own origin.
    setBackground(page, kWindowGrey);
    return frame(page, name, caption, 0, 0, 4845, 3420);
}

PictureButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    return captioned<PictureButton>(parent, name, QString::fromLatin1(caption), left, top, width, height);
}

// The wizard's buttons along the bottom of each step.
PictureButton* stepButton(QWidget* parent, const char* name, const char* caption, int left)
{
    // Only the left edge varies. The steps pass 1320, 2400 and 3480: a 975 wide button starting at
    // 1320 ends at 2295, which leaves a gap of 105 before the next.
    return button(parent, name, caption, left, 2760, 975, 375);
}

QScrollBar* scrollBar(QWidget* parent, const char* name, int left, int top, int min, int max, int value, int small,
                      int large)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    placeTw(s, left, top, 1815, 255);
    // The range goes in before the value because QScrollBar clamps a value to the range in force
    // at that moment, and a new one starts with 0 to 99.
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(small);
    s->setPageStep(large);
    return s;
}

// Gives the up and the down image the same place and size within their frames, so the press
// preview can show one in the other's box without a shift.
PictureBox* stepBox(QWidget* parent, const char* name)
{
    auto* p = control<PictureBox>(parent, name, 120, 240, 1695, 1215);
    p->setBorder(true);
    p->setAutoSize(true);
    return p;
}

// Torch cells of each corner box, unlit and lit.
constexpr int kUnlitCell[4] = {0, 2, 6, 4};
// Both tables are indexed by corner, clockwise from the top left, which is why the last two
// entries run downwards. A lit cell is its unlit one plus 1: corner 2, the bottom right, uses 6
// and 7.
constexpr int kLitCell[4] = {1, 3, 7, 5};

}  // namespace

// ---- Step 1: the flat picture ----

Step1Page::Step1Page(Wizard& wizard, QWidget* parent) : QWidget(parent), w(wizard)
{
    setObjectName(QStringLiteral("Step1"));
    Frame2 = pageFrame(this, "Frame2", "Step 1");
    Label15 = textLabel(Frame2, "Label15", QString(), 120, 240, 4455, 495);
    Frame12 = frame(Frame2, "Frame12", "Preview", 1440, 840, 1815, 1695);
    Imaging2 = control<ImagingControl>(Frame12, "Imaging2", 120, 240, 1575, 1335);
    ElasticPanel2 = button(Frame2, "ElasticPanel2", "&Get Image", 240, 2760, 975, 375);
    ElasticPanel4 = stepButton(Frame2, "ElasticPanel4", "C&ancel", 1320);
    ElasticPanel3 = stepButton(Frame2, "ElasticPanel3", "&Next", 3480);

    connect(ElasticPanel2, &PictureButton::clicked, this, &Step1Page::ElasticPanel2_Click);
    connect(ElasticPanel4, &PictureButton::clicked, this, [this] { w.cancel(); });
    connect(ElasticPanel3, &PictureButton::clicked, this, [this] { w.setCurrentIndex(1); });
}

// Replaces the source picture. A cancelled dialog or a failed load returns early and leaves the
// flag and the images of Step 3 as they were.
void Step1Page::ElasticPanel2_Click()
{
    w.dialog.prepare(kPictureFilter, 1, QString());
    if (!w.dialog.ShowOpen())
        return;
    const QString file = w.dialog.FileName;
    bool loaded = false;
    {
        // The inner block ends the life of the busy cursor before a message box can wait for the
        // user.
        const BusyCursor busy;
        loaded = Imaging2->LoadFile(file);
    }
    if (!loaded) {
        QString text = QStringLiteral("The picture \"%1\" cannot be loaded.").arg(file);
        // The control's reason goes on a second line, and only when there is one, so the message
        // never ends in an empty line.
        if (!Imaging2->lastError().isEmpty())
            text += QLatin1Char('\n') + Imaging2->lastError();
        MsgBox(w.platform, text);
        return;
    }
    w.flags.create_pic_loaded = 1;

    // Centres the picture in its frame, working in twips and reading the sizes after the load.
    // With the designed widths, 1815 / 2 - 1575 / 2 gives a left of 120. A picture wider than the
    // frame gets a negative left, so it is cut equally on both sides.
    const float frameW = float(Frame12->width() * kTwipsPerPixel);
    const float frameH = float(Frame12->height() * kTwipsPerPixel);
    const float left = frameW / 2.0f - float(Imaging2->width() * kTwipsPerPixel) / 2.0f;
    const float top = frameH / 2.0f - float(Imaging2->height() * kTwipsPerPixel) / 2.0f;
    Imaging2->move(px(left), px(top));

    // The up and down images came from the picture before this one, so they must not stay beside
    // the new one.
    w.Picture5()->clear();
    w.Picture6()->clear();
}

// ---- Step 2: depth, width and the light source ----

Step2Page::Step2Page(Wizard& wizard, QWidget* parent) : QWidget(parent), w(wizard)
{
    setObjectName(QStringLiteral("Step2"));
    Frame8 = pageFrame(this, "Frame8", "Step 2");
    Label16 = textLabel(Frame8, "Label16", QString(), 120, 240, 2175, 1155);
    Label12 = textLabel(Frame8, "Label12", QStringLiteral("Bevel depth"), 360, 1500, 975, 255);
    HScroll2 = scrollBar(Frame8, "HScroll2", 360, 1740, 0, 50, 0, 5, 25);
    Label27 = textLabel(Frame8, "Label27", QStringLiteral("Bevel width"), 360, 2100, 1515, 255);
    // A width of 0 would still draw one-pixel bands; the scale starts where a bevel shows.
    HScroll1 = scrollBar(Frame8, "HScroll1", 360, 2340, 1, 20, 1, 2, 10);

    struct Place {
        int left, top, width, height;
    };
    // Clockwise from the top left. The index is also the light source value and the index into the
    // torch cell tables, so the order here must not change alone.
    const Place corners[4] = {
        {2520, 480, 735, 735}, {3720, 480, 735, 765}, {3720, 1680, 765, 765}, {2520, 1680, 765, 765}};
    const char* names[4] = {"Picture4_0", "Picture4_1", "Picture4_2", "Picture4_3"};
    for (int i = 0; i < 4; ++i) {
        auto* p =
            control<PictureBox>(Frame8, names[i], corners[i].left, corners[i].top, corners[i].width, corners[i].height);
        p->setBackgroundColour(0x00FFFFFF);
        p->setAutoSize(true);
        // The index is captured by value: the loop variable is gone by the time a torch is
        // clicked.
        connect(p, &PictureBox::clicked, this, [this, i] { Picture4_Click(i); });
        Picture4[std::size_t(i)] = p;
    }
    Picture7 = control<PictureBox>(Frame8, "Picture7", 3240, 1200, 495, 495);
    Picture7->setBorder(true);

    ElasticPanel12 = stepButton(Frame8, "ElasticPanel12", "Cancel", 1320);
    ElasticPanel9 = stepButton(Frame8, "ElasticPanel9", "Back", 2400);
    ElasticPanel10 = stepButton(Frame8, "ElasticPanel10", "Next", 3480);
    connect(ElasticPanel12, &PictureButton::clicked, this, [this] { w.cancel(); });
    connect(ElasticPanel9, &PictureButton::clicked, this, [this] { w.setCurrentIndex(0); });
    connect(ElasticPanel10, &PictureButton::clicked, this, [this] { w.setCurrentIndex(2); });

    // Must be filled before the loop below, which takes its first cells from it.
    PictureClip1 = PictureClip(QImage(QStringLiteral(":/pictures/torches.png")), 2, 4);
    // The start state: the top-left torch lit, as the light source the start-up sets.
    for (int i = 0; i < 4; ++i)
        Picture4[std::size_t(i)]->setPicture(PictureClip1.GraphicCell(i == 0 ? kLitCell[i] : kUnlitCell[i]));
}

// Redraws all four torches instead of remembering which one was lit. For i = 2 the flag becomes 2
// and the cells shown are 0, 2, 7 and 4.
void Step2Page::Picture4_Click(int i)
{
    w.flags.light_source = qint16(i);
    for (int j = 0; j < 4; ++j)
        Picture4[std::size_t(j)]->setPicture(PictureClip1.GraphicCell(j == i ? kLitCell[j] : kUnlitCell[j]));
}

// ---- Step 3: make and try ----

Step3Page::Step3Page(Wizard& wizard, QWidget* parent) : QWidget(parent), w(wizard)
{
    setObjectName(QStringLiteral("Step3"));
    Frame7 = pageFrame(this, "Frame7", "Step 3");
    Label17 = textLabel(Frame7, "Label17", QString(), 120, 240, 4455, 495);
    Frame9 = frame(Frame7, "Frame9", "Preview Up", 360, 840, 1935, 1575);
    Picture5 = stepBox(Frame9, "Picture5");
    Frame13 = frame(Frame7, "Frame13", "Preview Down", 2520, 840, 1935, 1575);
    Picture6 = stepBox(Frame13, "Picture6");
    command4 = button(Frame7, "command4", "Make", 240, 2760, 1005, 375);
    ElasticPanel13 = stepButton(Frame7, "ElasticPanel13", "Cancel", 1320);
    ElasticPanel5 = stepButton(Frame7, "ElasticPanel5", "Back", 2400);
    ElasticPanel6 = stepButton(Frame7, "ElasticPanel6", "Next", 3480);

    // Press and release work as a pair: the first puts the up image aside, the second brings it
    // back.
    connect(Picture5, &PictureBox::pressed, this, [this] { Picture5_MouseDown(); });
    connect(Picture5, &PictureBox::released, this, [this] { Picture5_MouseUp(); });
    connect(command4, &PictureButton::clicked, this, [this] { w.make_button_images(); });
    connect(ElasticPanel13, &PictureButton::clicked, this, [this] { w.cancel(); });
    connect(ElasticPanel5, &PictureButton::clicked, this, [this] { w.setCurrentIndex(1); });
    connect(ElasticPanel6, &PictureButton::clicked, this, [this] { w.setCurrentIndex(3); });
}

// Shows the button as pressed by putting the down image in the up image's box. The up image must
// be copied to Picture1 first, or the second line would overwrite the only one shown here.
void Step3Page::Picture5_MouseDown()
{
    w.Picture1.setPicture(Picture5->picture());
    Picture5->setPicture(Picture6->picture());
}

// Relies on a press having come before it, since it shows whatever Picture1 holds. Picture6 is
// left alone throughout, so the preview can be repeated.
void Step3Page::Picture5_MouseUp()
{
    Picture5->setPicture(w.Picture1.picture());
}

// ---- Step 4: save ----

Step4Page::Step4Page(Wizard& wizard, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Step4"));
    Frame10 = pageFrame(this, "Frame10", "Step 4");
    Picture12 = control<PictureBox>(Frame10, "Picture12", 180, 360, 2400, 2295);
    Picture12->setAutoSize(true);
    Picture12->setPicture(QImage(QStringLiteral(":/pictures/step4.png")));
    Label18 = textLabel(Frame10, "Label18", QString(), 2760, 300, 1815, 2235);
    ElasticPanel11 = stepButton(Frame10, "ElasticPanel11", "Cancel", 1320);
    ElasticPanel7 = stepButton(Frame10, "ElasticPanel7", "Back", 2400);
    commandsave = stepButton(Frame10, "commandsave", "Done", 3480);

    // This page keeps no Wizard member. The lambdas hold a reference to the Wizard object itself,
    // which outlives the constructor call, and the connections end with the page.
    connect(ElasticPanel11, &PictureButton::clicked, this, [&wizard] { wizard.cancel(); });
    connect(ElasticPanel7, &PictureButton::clicked, this, [&wizard] { wizard.setCurrentIndex(2); });
    connect(commandsave, &PictureButton::clicked, this, [&wizard] { wizard.commandsave_Click(); });
}

// ---- the index tab ----

Wizard::Wizard(Platform& platform_, CommonDialog& dialog_, Flags& flags_, ImagingControl& Imaging1_,
               PictureBox& Picture1_, QWidget& pages, QWidget* parent)
    : QTabWidget(parent), platform(platform_), dialog(dialog_), flags(flags_), Imaging1(Imaging1_), Picture1(Picture1_),
      pages_(pages)
{
    // The pages may be handed the Wizard while it is still being built because their constructors
    // only store or capture the reference; they use it later, on clicks.
    step1 = new Step1Page(*this, this);
    step2 = new Step2Page(*this, this);
    step3 = new Step3Page(*this, this);
    step4 = new Step4Page(*this, this);
    // The order of these calls fixes the indexes 0 to 3 that the Back and Next buttons pass to
    // setCurrentIndex.
    addTab(step1, QStringLiteral("Step 1"));
    addTab(step2, QStringLiteral("Step 2"));
    addTab(step3, QStringLiteral("Step 3"));
    addTab(step4, QStringLiteral("Step 4"));
    setCurrentIndex(0);
    // Covered: the pages lie over it, but their tab strip is not painted everywhere, so the wizard
    // would show through; it stays hidden until Create.
    hide();
}

// Defined here and not in the header, where fRender is only declared: unique_ptr needs the
// complete type to delete it.
Wizard::~Wizard() = default;

// Starts again at Step 1 with empty up and down images, but keeps the scroll bar values, the light
// source and the loaded picture of an earlier run. The move also undoes the parking done by
// cancel().
void Wizard::open()
{
    pages_.hide();
    setCurrentIndex(0);
    move(kOpenLeft, y());
    show();
    Picture5()->clear();
    Picture6()->clear();
    // Comes after show() because only a visible control can hold the keyboard focus.
    step1->ElasticPanel2->setFocus();
    state_ = State::Open;
}

// Moves the wizard aside without hiding it, so its controls and pictures keep their contents. Only
// the left edge changes; y() keeps the height it was placed at.
void Wizard::cancel()
{
    move(kParkedLeft, y());
    pages_.show();
    state_ = State::Parked;
}

// Goes by state_ and not by Qt's visibility, because a parked wizard has not been hidden.
bool Wizard::isOpen() const
{
    return state_ == State::Open;
}

// Later calls return the same window, which lives as long as the wizard. Until the first call
// render() gives null.
fRender& Wizard::renderWindow()
{
    if (!render_)
        render_ = std::make_unique<fRender>();
    return *render_;
}
