/*
 * Builds the page's child widgets in the constructor and gives each a parent, which deletes it
 * along with the page.
 */
#include "definition/image_page.h"

#include <QGroupBox>
#include <QLabel>

ImagePage::ImagePage(fMain& main, QWidget* parent) : QWidget(parent), m(main)
{
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Image1 = {new ImageBox(this), new ImageBox(this)};
    Shape1 = {new Shape(this), new Shape(this)};
    Frame4 = new QGroupBox(this);
    // Frame4 has to exist first: Image2 is its child, so it is placed relative to the frame and
    // hidden with it.
    Image2 = new ImageBox(Frame4);
    Label22 = new QLabel(this);
    Picture2 = new PictureBox(this);
}
void ImagePage::Image1_Click(int) {}
void ImagePage::Image1_DblClick(int) {}
void ImagePage::Image2_MouseDown() {}
void ImagePage::Image2_MouseUp() {}
bool ImagePage::upSlotSelected() const { return true; }
void ImagePage::centreImage2() {}
void ImagePage::setSizeBoxes() {}
