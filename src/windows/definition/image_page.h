// The Image page (Frame3): the two thumbnails with their selection frames, the press preview.
#pragma once

#include "platform/widgets.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class fMain;

class ImagePage : public QWidget {
    Q_OBJECT
public:
    ImagePage(fMain& main, QWidget* parent);

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<ImageBox*, 2> Image1{};
    std::array<Shape*, 2> Shape1{};
    QGroupBox* Frame4 = nullptr;
    ImageBox* Image2 = nullptr;
    QLabel* Label22 = nullptr;
    PictureBox* Picture2 = nullptr;

    void Image1_Click(int i);
    void Image1_DblClick(int i);
    void Image2_MouseDown();
    void Image2_MouseUp();
    bool upSlotSelected() const;

    // Image2 centred in Frame4 (Frame4's full height counts).
    void centreImage2();
    // Text9 and Text10 from the pictures present in Picture5 and Picture6.
    void setSizeBoxes();
    // The message for a picture file that the imaging control could not load.
    QString cannotLoad(const QString& file) const;

private:
    fMain& m;
};
