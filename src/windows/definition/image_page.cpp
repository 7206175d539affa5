/*
 * Keeps a button's up and down pictures in two thumbnails and previews them in a third box, which
 * shows the up picture and, while pressed, the down one. Slot 0 is up and slot 1 is down
 * throughout. The selected slot is stored nowhere but in which frame is visible; add_file2 reads
 * it to place a chosen file, and ends a successful load with pictureLoaded.
 */
#include "windows/definition/image_page.h"

#include "base/paths.h"
#include "platform/controls.h"
#include "platform/imaging_control.h"

#include <QGroupBox>
#include <QLabel>

ImagePage::ImagePage(Platform& platform, CommonDialog& dialog, ImagingControl& Imaging1, QWidget* parent)
    : QWidget(parent), platform_(platform), dialog_(dialog), Imaging1_(Imaging1)
{
    setObjectName(QStringLiteral("Frame3"));
    setBackground(this, kWindowGrey);

    Label2 = label(this, "Label2", "Up", 240, 180, 375, 255);
    Label3 = label(this, "Label3", "Down", 1860, 180, 735, 255);
    const int left[2] = {240, 1920};
    const char* names[2] = {"Image1_0", "Image1_1"};
    for (int i = 0; i < 2; ++i) {
        auto* image = control<ImageBox>(this, names[i], left[i], 480, 1335, 1335);
        image->setStretch(true);
        image->setBorder(true);
        // i is captured by value, so each connection keeps its own slot number after the loop.
        connect(image, &ImageBox::clicked, this, [this, i] { Image1_Click(i); });
        connect(image, &ImageBox::doubleClicked, this, [this, i] { Image1_DblClick(i); });
        Image1[i] = image;
    }
    // Created after the thumbnails so that the frames are drawn over them.
    const char* shapes[2] = {"Shape1_0", "Shape1_1"};
    for (int i = 0; i < 2; ++i) {
        auto* shape = control<Shape>(this, shapes[i], left[i], 480, 1335, 1335);
        shape->setBorderColour(0x00FF0000);
        shape->setBorderWidth(5);
        Shape1[i] = shape;
    }
    // The up slot is selected at the start: one frame shows at a time.
    Shape1[1]->hide();

    Frame4 = captioned<QGroupBox>(this, "Frame4", QStringLiteral("Preview"), 240, 2100, 3075, 1995);
    Image2 = control<ImageBox>(Frame4, "Image2", 240, 480, 2595, 1095);
    connect(Image2, &ImageBox::pressed, this, &ImagePage::Image2_MouseDown);
    connect(Image2, &ImageBox::released, this, &ImagePage::Image2_MouseUp);

    Label22 = textLabel(this, "Label22", QString(), 3540, 420, 2895, 1395);

    Picture2 = control<PictureBox>(this, "Picture2", 3840, 1980, 2400, 2160);
    Picture2->setAutoSize(true);
    Picture2->setPicture(QImage(QStringLiteral(":/pictures/image_page.png")));
}

void ImagePage::Image1_Click(int i)
{
    emit slotClicked();
    Shape1[0]->setVisible(i == 0);
    Shape1[1]->setVisible(i != 0);
}

void ImagePage::Image1_DblClick(int)
{
    // The index is not used: the file goes to the slot whose frame is visible.
    add_file2();
}

void ImagePage::Image2_MouseDown()
{
    Image2->setPicture(Image1[1]->picture());
}

void ImagePage::Image2_MouseUp()
{
    Image2->setPicture(Image1[0]->picture());
}

bool ImagePage::upSlotSelected() const
{
    // isHidden asks about this frame alone. isVisible would also be false while the page itself is
    // not shown, and the up slot would then pass for unselected.
    return !Shape1[0]->isHidden();
}

void ImagePage::add_file2()
{
    dialog_.prepare(kPictureFilter, image_filter_index, QString());
    if (!dialog_.ShowOpen())
        return;
    const QString file = dialog_.FileName;
    // Remembered as soon as a file is chosen, even if it then fails to load. JPG in either case
    // gives 1; every other extension gives 2, JPEG included.
    image_filter_index = file_extension(file).toUpper() == QLatin1String("JPG") ? 1 : 2;

    if (!Imaging1_.LoadFile(file)) {
        MsgBox(platform_, cannot_load_message(file, Imaging1_.lastError()));
        return;
    }
    const QImage picture = Imaging1_.Picture();
    const int slot = upSlotSelected() ? 0 : 1;
    if (slot == 0)
        showUpPicture(picture);
    else
        Image1[1]->setPicture(picture);
    centreImage2();
    emit pictureLoaded(slot, file, picture);
}

void ImagePage::showUpPicture(const QImage& up)
{
    Image1[0]->setPicture(up);
    Image2->setPicture(Image1[0]->picture());
}

void ImagePage::showDownPicture(const QImage& down)
{
    Image1[1]->setPicture(down);
}

void ImagePage::showPictures(const QImage& up, const QImage& down)
{
    showUpPicture(up);
    showDownPicture(down);
    centreImage2();
}

void ImagePage::centreImage2()
{
    // Measures both boxes as they are now, so pictures are set before this is called. With the
    // sizes from the constructor, the left edge comes to (3075 - 2595) / 2 = 240 twips and the top
    // to (1995 - 1095) / 2 = 450.
    const int frameW = Frame4->width() * kTwipsPerPixel;
    const int frameH = Frame4->height() * kTwipsPerPixel;
    const int imageW = Image2->width() * kTwipsPerPixel;
    const int imageH = Image2->height() * kTwipsPerPixel;
    Image2->move(px((frameW - imageW) / 2.0), px((frameH - imageH) / 2.0));
}

std::optional<QSize> ImagePage::pictureSize() const
{
    std::optional<QSize> size;
    for (const ImageBox* slot : Image1) {
        if (!slot->hasPicture())
            continue;
        const QSize s = slot->picture().size();
        // Width and height grow separately: 100 x 40 and 80 x 60 give 100 x 60, a size neither
        // picture has. With both slots empty there is no value.
        size = size ? size->expandedTo(s) : s;
    }
    return size;
}

QString cannot_load_message(const QString& file, const QString& reason)
{
    // A reason that already names the file stands alone, so the name is not given twice.
    if (reason.contains(file))
        return reason;
    QString text = QStringLiteral("The picture \"%1\" cannot be loaded.").arg(file);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}
