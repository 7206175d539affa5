/*
 * Runs the Open and Save dialogs for definition files, turning a file into a definition with its
 * pictures or a definition into a file. Both ways share one filter setup and return no value on
 * cancel or failure. Pictures are treated apart when opening: one that cannot be loaded adds a
 * message to `failures`, and the definition is still returned.
 */
#include "windows/definition/definition_file.h"

#include "base/safe_file.h"
#include "definition/zdr_file.h"
#include "platform/imaging_control.h"
#include "windows/definition/image_page.h"

namespace {

void prepareDefinitionDialog(CommonDialog& d)
{
    d.prepare(QStringLiteral("Zandrelo files (*.zdr)|*.zdr"), 1, QStringLiteral("*.zdr"));
}

}  // namespace

std::optional<QString> save_definition(Platform& platform, CommonDialog& dialog, const ButtonDefinition& d)
{
    dialog.Flags = 2;
    prepareDefinitionDialog(dialog);
    if (!dialog.ShowSave())
        return std::nullopt;
    const QString path = dialog.FileName;
    QString why;
    if (!write_file_atomically(path, zdr_content(d), &why)) {
        // Both values go into one arg call: a "%2" inside the path stays as it is, where a second
        // chained call would replace it.
        MsgBox(platform, QStringLiteral("The file \"%1\" could not be saved: %2.").arg(path, why));
        return std::nullopt;
    }
    return path;
}

std::optional<OpenedDefinition> open_definition(Platform& platform, CommonDialog& dialog, ImagingControl& Imaging1,
                                                const QString& defaultDirectory)
{
    prepareDefinitionDialog(dialog);
    if (!dialog.ShowOpen())
        return std::nullopt;
    const QString path = dialog.FileName;

    QString why;
    const auto content = zdr_read_file(path, &why);
    if (!content) {
        MsgBox(platform, QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, why));
        return std::nullopt;
    }
    auto d = zdr_parse(*content);
    if (!d) {
        MsgBox(platform, QStringLiteral("The file \"%1\" holds no button definition.").arg(path));
        return std::nullopt;
    }
    OpenedDefinition opened{path, *d, {}, {}, {}};
    // The first row is the one a single button uses.
    opened.definition.selectedRow = d->rows.isEmpty() ? -1 : 0;
    auto load = [&](const QString& stored) {
        if (stored.isEmpty())
            return QImage();
        const QString file = zdr_image_file(stored, defaultDirectory);
        // One control loads both pictures, so each is taken out before the next load.
        if (Imaging1.LoadFile(file))
            return Imaging1.Picture();
        opened.failures << cannot_load_message(file, Imaging1.lastError());
        return QImage();
    };
    opened.up = load(d->imageUp);
    opened.down = load(d->imageDown);
    return opened;
}
