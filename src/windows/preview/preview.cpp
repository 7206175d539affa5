/*
 * Checks a button definition, writes its HTML fragment to a page and has a browser show it. Each
 * stage that fails reports to the user and ends the run, so no browser is contacted unless the
 * page was written.
 */
#include "windows/preview/preview.h"

#include "base/paths.h"
#include "base/safe_file.h"
#include "platform/common_dialog.h"
#include "preview/preview_check.h"
#include "windows/applet/compile.h"
#include "windows/preview/dde_conversation.h"

PreviewOutcome preview(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& browserBox,
                       const SettingsFile& settings, QString& defaultDirectory)
{
    flags.clip_only = 0;
    const bool bothImages = flags.image10set != 0 && flags.image11set != 0;
    // This check looks at the box's text, while the browser used below comes from the settings;
    // each path is tested for itself.
    if (const auto refusal = preview_check(d.linkType, bothImages, int(d.rows.size()), file_exists(browserBox))) {
        MsgBox(platform, refusal->message);
        return {refusal->showOptions};
    }
    const QString browser = settings.readDefaultBrowser();
    if (!file_exists(browser)) {
        MsgBox(platform, QStringLiteral("Default browser not found. Please select a default\r\nfrom Options."));
        return {true};
    }
    preview_html(platform, d, flags, browser, defaultDirectory);
    return {};
}

void preview_html(const Platform& platform, ButtonDefinition& d, Flags& flags, const QString& browserfile,
                  QString& defaultDirectory)
{
    const QString fragment = clip_html(platform, d, flags, defaultDirectory);
    // Avoids a doubled slash in the page's path: "C:/web/" becomes "C:/web", then
    // "C:/web/~zand.htm".
    if (defaultDirectory.endsWith(QLatin1Char('/')))
        defaultDirectory.chop(1);
    const QString page = defaultDirectory + QStringLiteral("/~zand.htm");

    QString error;
    if (!write_file_atomically(page, fragment.toUtf8(), &error)) {
        MsgBox(platform, QStringLiteral("The preview page %1 could not be written: %2").arg(page, error));
        return;
    }

    // The browser's bare program name serves as its DDE service name.
    const QString service = strip_extension(file_name_of(browserfile));
    if (dde_show_file(platform.dde, service, page))
        return;
    // Reached only when no running browser accepted the first conversation.
    if (!platform.starter.start(browserfile, {page}))
        MsgBox(platform, QStringLiteral("The browser %1 could not be started.").arg(browserfile));
}

std::optional<QString> default_browser(CommonDialog& dialog, const SettingsFile& settings)
{
    dialog.prepare(QStringLiteral("Programs (*)|*"), 1, QString());
    if (!dialog.ShowOpen())
        return std::nullopt;
    // A cancelled dialog has already returned, so the stored browser is replaced only by an actual
    // choice.
    settings.writeDefaultBrowser(dialog.FileName);
    return dialog.FileName;
}
