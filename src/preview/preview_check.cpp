/*
 * Runs its checks in order and keeps a single refusal, or returns an empty optional when none
 * fails.
 */
#include "preview/preview_check.h"

std::optional<PreviewRefusal> preview_check(int linkType, bool bothImages, int rowCount, bool browserExists)
{
    std::optional<PreviewRefusal> refusal;
    // With link type 1, an image missing and no rows, the URL message replaces this one.
    if ((linkType == 0 || linkType == 1) && !bothImages)
        refusal = PreviewRefusal{QStringLiteral("Both up and down images are required.")};
    if (rowCount == 0)
        refusal = PreviewRefusal{QStringLiteral("At least one URL is required on the first row of links.")};
    if (!browserExists)
        refusal =
            PreviewRefusal{QStringLiteral("Browser does not exist. Select a default browser in the options."), true};
    return refusal;
}
