#include "windows/definition/image_page.h"

#include "windows/definition/controls.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/wizard.h"
#include "platform/imaging_control.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"
#include "base/paths.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace definition;

ImagePage::ImagePage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    setObjectName(QStringLiteral("Frame3"));
    setBackground(this, 0x00C0C0C0);

    Label2 = label(this, "Label2", "Up", 240, 180, 375, 255);
    Label3 = label(this, "Label3", "Down", 1860, 180, 735, 255);
    const int left[2] = {240, 1920};
    for (int i = 0; i < 2; ++i) {
        auto* image = new ImageBox(this);
        image->setObjectName(QStringLiteral("Image1_%1").arg(i));
        placeTw(image, left[i], 480, 1335, 1335);
        image->setStretch(true);
        image->setBorder(true);
        connect(image, &ImageBox::clicked, this, [this, i] { Image1_Click(i); });
        connect(image, &ImageBox::doubleClicked, this, [this, i] { Image1_DblClick(i); });
        Image1[i] = image;
    }
    // Created after the thumbnails so that the frames are drawn over them.
    for (int i = 0; i < 2; ++i) {
        auto* shape = new Shape(this);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        placeTw(shape, left[i], 480, 1335, 1335);
        shape->setBorderColour(0x00FF0000);
        shape->setBorderWidth(5);
        Shape1[i] = shape;
    }
    Shape1[1]->hide();

    Frame4 = control<QGroupBox>(this, "Frame4", 240, 2100, 3075, 1995);
    Frame4->setTitle(QStringLiteral("Preview"));
    setBackground(Frame4, 0x00C0C0C0);
    Image2 = control<ImageBox>(Frame4, "Image2", 240, 480, 2595, 1095);
    connect(Image2, &ImageBox::pressed, this, &ImagePage::Image2_MouseDown);
    connect(Image2, &ImageBox::released, this, &ImagePage::Image2_MouseUp);

    Label22 = helpLabel(this, "Label22", 3540, 420, 2895, 1395);

    Picture2 = control<PictureBox>(this, "Picture2", 3840, 1980, 2400, 2160);
    Picture2->setAutoSize(true);
    Picture2->setPicture(QImage(QStringLiteral(":/pictures/image_page.png")));
}

void ImagePage::Image1_Click(int i)
{
    QLineEdit* folder = m.optionsPage->Text7;
    if (folder->text().isEmpty())
        folder->setText(m.platform.programFolder + QLatin1Char('/'));
    Shape1[0]->setVisible(i == 0);
    Shape1[1]->setVisible(i != 0);
}

void ImagePage::Image1_DblClick(int)
{
    m.add_file2();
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
    return !Shape1[0]->isHidden();
}

void ImagePage::centreImage2()
{
    const int frameW = Frame4->width() * kTwipsPerPixel;
    const int frameH = Frame4->height() * kTwipsPerPixel;
    const int imageW = Image2->width() * kTwipsPerPixel;
    const int imageH = Image2->height() * kTwipsPerPixel;
    Image2->move(px((frameW - imageW) / 2.0), px((frameH - imageH) / 2.0));
}

void ImagePage::setSizeBoxes()
{
    int width = -1;
    int height = -1;
    for (const PictureBox* box : {m.wizard->Picture5(), m.wizard->Picture6()}) {
        if (!box->hasPicture())
            continue;
        width = std::max(width, box->picture().width());
        height = std::max(height, box->picture().height());
    }
    if (width < 0)
        return;
    m.propertiesPage->Text9->setText(QString::number(width));
    m.propertiesPage->Text10->setText(QString::number(height));
}

QString ImagePage::cannotLoad(const QString& file) const
{
    const QString reason = m.Imaging1->lastError();
    if (reason.contains(file))
        return reason;
    QString text = QStringLiteral("The picture \"%1\" cannot be loaded.").arg(file);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

void fMain::add_file2()
{
    CommonDialog1.prepare(QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif"), image_filter_index,
                          QString());
    if (!CommonDialog1.ShowOpen())
        return;
    const QString file = CommonDialog1.FileName;
    image_filter_index = file_extension(file).toUpper() == QLatin1String("JPG") ? 1 : 2;

    if (!Imaging1->LoadFile(file)) {
        MsgBox(imagePage->cannotLoad(file));
        return;
    }
    const QImage picture = Imaging1->Picture();
    ImagePage& page = *imagePage;
    if (page.upSlotSelected()) {
        page.Image1[0]->setPicture(picture);
        Text3[0]->setText(file);
        page.Image2->setPicture(page.Image1[0]->picture());
        wizard->Picture5()->setPicture(picture);
        image10set = 1;
    } else {
        Text3[1]->setText(file);
        page.Image1[1]->setPicture(picture);
        wizard->Picture6()->setPicture(picture);
        image11set = 1;
    }
    page.centreImage2();
    page.setSizeBoxes();
}
