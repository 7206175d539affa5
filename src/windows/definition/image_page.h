// The Image page (Frame3): the two thumbnails with their selection frames, the press preview.
#pragma once

#include "platform/common_dialog.h"
#include "platform/widgets.h"

#include <QWidget>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class ImagingControl;

class ImagePage : public QWidget {
    Q_OBJECT
public:
    // Imaging1 is the main window's hidden imaging control, through which a chosen file is loaded.
    ImagePage(Platform& platform, CommonDialog& dialog, ImagingControl& Imaging1, QWidget* parent);

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<ImageBox*, 2> Image1{};
    std::array<Shape*, 2> Shape1{};
    QGroupBox* Frame4 = nullptr;
    ImageBox* Image2 = nullptr;
    QLabel* Label22 = nullptr;
    PictureBox* Picture2 = nullptr;

    // The image dialog's filter pair: 2 (GIF) at start, then after the last file chosen.
    int image_filter_index = 2;

    void Image1_Click(int i);
    void Image1_DblClick(int i);
    void Image2_MouseDown();
    void Image2_MouseUp();
    bool upSlotSelected() const;
    // Chooses a picture file into the selected slot.
    void add_file2();

    // Both slots at once (Open, the wizard's Done); a null picture empties its slot.
    void showPictures(const QImage& up, const QImage& down);
    void showUpPicture(const QImage& up);
    void showDownPicture(const QImage& down);
    // Image2 centred in Frame4 (Frame4's full height counts).
    void centreImage2();
    // The larger width and the larger height of the pictures present in the two slots.
    std::optional<QSize> pictureSize() const;

signals:
    // A thumbnail was clicked (before its slot is selected).
    void slotClicked();
    // add_file2 loaded `file` into slot 0 (up) or 1 (down).
    void pictureLoaded(int slot, const QString& file, const QImage& picture);

private:
    Platform& platform_;
    CommonDialog& dialog_;
    ImagingControl& Imaging1_;
};

// The message for a picture file that could not be loaded, with the reason the loader gave.
QString cannot_load_message(const QString& file, const QString& reason);
