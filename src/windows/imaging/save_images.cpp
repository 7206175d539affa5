#include "base/paths.h"
#include "base/safe_file.h"
#include "platform/imaging_control.h"
#include "windows/definition/image_page.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/fmain.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLineEdit>
#include <algorithm>

namespace {

const QString kImageFilter = QStringLiteral("JPG files (*.jpg)|*jpg|GIF files (*.gif)|*.gif");
const QString kWorkFile = QStringLiteral("temp.bmp");

QString cannotWrite(const QString& file, const QString& reason)
{
    QString text = QStringLiteral("The picture \"%1\" cannot be written.").arg(file);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

// The bitmap is made in memory first, so a failed write never leaves half a bitmap behind.
bool writeWorkFile(const QImage& image, QString* error)
{
    if (image.isNull()) {
        *error = QStringLiteral("There is no picture to write.");
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return write_file_atomically(kWorkFile, bytes, error);
}

// What the box holds: its picture, or, once Create has emptied it, its blank drawing area.
QImage boxImage(const PictureBox& box)
{
    if (box.hasPicture())
        return box.picture();
    const int b = box.borderWidth();
    QImage blank(std::max(1, box.width() - 2 * b), std::max(1, box.height() - 2 * b), QImage::Format_RGB32);
    blank.fill(box.palette().color(QPalette::Window));
    return blank;
}

// Writes one made image to `path` through the work file. False: the procedure ends here (a message
// has named the file that could not be written). A path that is neither JPG nor GIF gets its own
// message and counts as done, so that the other image is still asked for.
bool saveCreated(fMain& m, const QImage& image, const QString& path)
{
    const QString e = file_extension(path).toUpper();
    int code = 0;
    int quality = 0;
    if (e == QLatin1String("JPG")) {
        code = 10, quality = 2;
    } else if (e == QLatin1String("GIF")) {
        code = 2, quality = 1;
    } else {
        m.MsgBox(QStringLiteral("Please enter the file extension JPG or GIF."));
        return true;
    }
    QString error;
    if (!writeWorkFile(image, &error)) {
        m.MsgBox(cannotWrite(QDir::current().absoluteFilePath(kWorkFile), error));
        return false;
    }
    if (!m.Imaging1->LoadFile(kWorkFile)) {
        m.MsgBox(cannotWrite(QDir::current().absoluteFilePath(kWorkFile), m.Imaging1->lastError()));
        return false;
    }
    if (!m.Imaging1->Save(path, code, quality)) {
        m.MsgBox(cannotWrite(path, m.Imaging1->lastError()));
        return false;
    }
    return true;
}

}  // namespace

void fMain::commandsave_Click()
{
    if (create_new_pic == 0) {
        MsgBox(QStringLiteral("No images have been created. Go back to step 3."));
        return;
    }
    // The titles are this procedure's alone: every later dialog shows the default one again.
    struct TitleReset {
        CommonDialog& dialog;
        ~TitleReset() { dialog.DialogTitle.clear(); }
    } titleReset{CommonDialog1};
    CommonDialog1.prepare(kImageFilter, 1, QStringLiteral("*.jpg"));
    CommonDialog1.DialogTitle = QStringLiteral("Zandrelo - Save created up image");
    MsgBox(QStringLiteral("First save the up image."));
    if (!CommonDialog1.ShowSave())
        return;
    const QString up = CommonDialog1.FileName;
    if (file_extension(up).toUpper() == QLatin1String("GIF")) {
        CommonDialog1.FilterIndex = 2;
        CommonDialog1.FileName = QStringLiteral("*.gif");
    }
    if (!saveCreated(*this, boxImage(*wizard->Picture5()), up))
        return;

    CommonDialog1.Filter = kImageFilter;
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = QStringLiteral("Zandrelo - Save created down image");
    MsgBox(QStringLiteral("Now save the down image."));
    if (!CommonDialog1.ShowSave())
        return;
    const QString down = CommonDialog1.FileName;
    if (!saveCreated(*this, boxImage(*wizard->Picture6()), down))
        return;
    create_new_pic = 0;

    // The Image page shows the files as read back, so a JPEG shows its compression.
    ImagePage& page = *imagePage;
    if (!Imaging1->LoadFile(up))
        return;
    page.Image1[0]->setPicture(Imaging1->Picture());
    Text3[0]->setText(up);
    page.Image2->setPicture(Imaging1->Picture());
    if (!Imaging1->LoadFile(down))
        return;
    page.Image1[1]->setPicture(Imaging1->Picture());
    Text3[1]->setText(down);
    page.centreImage2();
    page.setSizeBoxes();
    image10set = 1;
    image11set = 1;
    wizard->cancel();
}
