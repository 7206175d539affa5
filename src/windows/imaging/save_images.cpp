#include "base/paths.h"
#include "platform/busy_cursor.h"
#include "platform/imaging_control.h"
#include "windows/imaging/wizard.h"

#include <algorithm>

namespace {

QString cannotWrite(const QString& file, const QString& reason)
{
    QString text = QStringLiteral("The picture \"%1\" cannot be written.").arg(file);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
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

// Writes one made image to `path`, handing it to the imaging control in memory. False: Done ends here,
// after a message that names the file, or asks for an extension it can write.
bool saveCreated(Wizard& w, const QImage& image, const QString& path)
{
    const QString e = file_extension(path).toUpper();
    int code = 0;
    int quality = 0;
    if (e == QLatin1String("JPG")) {
        code = 10, quality = 2;
    } else if (e == QLatin1String("GIF")) {
        code = 2, quality = 1;
    } else {
        MsgBox(w.platform, QStringLiteral("Please enter the file extension JPG or GIF."));
        return false;
    }
    const BusyCursor busy;
    w.Imaging1.LoadPicture(image);
    if (!w.Imaging1.Save(path, code, quality)) {
        MsgBox(w.platform, cannotWrite(path, w.Imaging1.lastError()));
        return false;
    }
    return true;
}

}  // namespace

void Wizard::commandsave_Click()
{
    if (flags.create_new_pic == 0) {
        MsgBox(platform, QStringLiteral("No images have been created. Go back to step 3."));
        return;
    }
    // The titles are this procedure's alone: every later dialog shows the default one again.
    struct TitleReset {
        CommonDialog& dialog;
        ~TitleReset() { dialog.DialogTitle.clear(); }
    } titleReset{dialog};
    dialog.prepare(kPictureFilter, 1, QStringLiteral("*.jpg"));
    dialog.DialogTitle = QStringLiteral("Zandrelo - Save created up image");
    MsgBox(platform, QStringLiteral("First save the up image."));
    if (!dialog.ShowSave())
        return;
    const QString up = dialog.FileName;
    if (file_extension(up).toUpper() == QLatin1String("GIF")) {
        dialog.FilterIndex = 2;
        dialog.FileName = QStringLiteral("*.gif");
    }
    if (!saveCreated(*this, boxImage(*Picture5()), up))
        return;

    dialog.Filter = kPictureFilter;
    dialog.CancelError = true;
    dialog.DialogTitle = QStringLiteral("Zandrelo - Save created down image");
    MsgBox(platform, QStringLiteral("Now save the down image."));
    if (!dialog.ShowSave())
        return;
    const QString down = dialog.FileName;
    if (!saveCreated(*this, boxImage(*Picture6()), down))
        return;
    flags.create_new_pic = 0;

    // The Image page shows the files as read back, so a JPEG shows its compression.
    CreatedImages made;
    {
        const BusyCursor busy;
        if (!Imaging1.LoadFile(up))
            return;
        made = {up, Imaging1.Picture(), down, {}};
        if (!Imaging1.LoadFile(down))
            return;
        made.down = Imaging1.Picture();
    }
    emit imagesSaved(made);
}
