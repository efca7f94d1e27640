// Image -> a widget that paints the named picture, stretched to its place or centred.
#include <QPainter>
#include <QWidget>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/pictures.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

// Paints its Image's picture, either stretched over the whole widget or centred at its own size.
// It keeps a pointer to the model; once Forget clears it, the widget paints nothing and asks for
// 48×48.
class PictureWidget : public QWidget {
 public:
  PictureWidget(const Image& image, QWidget* parent) : QWidget(parent), image_(&image) {
    setSizePolicy(image.stretch ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  image.stretch ? QSizePolicy::Expanding : QSizePolicy::Fixed);
  }
  void Forget() { image_ = nullptr; }
  QSize sizeHint() const override { return image_ ? PictureSize(image_->picture) : QSize(48, 48); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!image_) return;
    QPainter p(this);
    if (image_->stretch) {
      DrawPicture(p, image_->picture, rect());
    } else {
      // Centring example: a 100-pixel-wide widget with a 48-pixel picture gives a left edge of
      // (100 − 48) / 2 = 26. A picture larger than the widget gets a negative offset and is cut
      // equally on both sides.
      const QSize s = PictureSize(image_->picture);
      DrawPicture(p, image_->picture,
                  QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }
  }

 private:
  const Image* image_;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(Image& image, PictureWidget* picture) : Binding(image, picture), picture_(picture) {
    ForwardMouse(picture_, true);
    Refresh();
  }
  // The widget forgets the model before the base handles its end, so no later paint or size hint
  // reads the destroyed Image.
  void ModelDestroyed(Control& control) override {
    picture_->Forget();
    Binding::ModelDestroyed(control);
  }

 private:
  // No change is handled piece by piece, because the picture and stretch flag are read again at
  // each paint. Sync only asks for a repaint.
  bool Apply(const ChangeInfo&) override { return false; }
  void Sync() override { picture_->update(); }
  void ApplyColors() override {}

  PictureWidget* picture_;
};

}  // namespace

QWidget* BindImage(Image& image, QWidget* parent) {
  auto* picture = new PictureWidget(image, parent);
  new ImageBinding(image, picture);
  return picture;
}

}  // namespace plat::qt
