/*
 * Builds a progress bar and a label that the window owns as children.
 */
#include "imaging/render_window.h"

#include <QLabel>
#include <QProgressBar>

fRender::fRender() { ProgressBar1 = new QProgressBar(this); Label1 = new QLabel(this); }
void fRender::setProgress(double) {}
