// Colours as the window tables and the bevel give them: 0x00BBGGRR.
#pragma once

#include <QRgb>
#include <cstdint>

inline std::uint32_t toBgr(QRgb rgb)
{
    return std::uint32_t(qRed(rgb)) | (std::uint32_t(qGreen(rgb)) << 8) | (std::uint32_t(qBlue(rgb)) << 16);
}

inline QRgb fromBgr(std::uint32_t colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
