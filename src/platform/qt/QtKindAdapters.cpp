#include "platform/qt/QtKindAdapters.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtPictures.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace orvanta {

QtControlAdapter *BindPanel(TPanel &panel, QWidget *widget) {
    widget->setAutoFillBackground(true);
    return new QtControlAdapter(panel, widget, [&panel, widget] {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ColorFromBgr(panel.Color()));
        widget->setPalette(palette);
        widget->setProperty("orvantaCaption", ToQString(panel.Caption()));
    });
}

namespace {

/// The bits of a palette's resolve mask that make `role` the widget's own, in every group.
QPalette::ResolveMask RoleBits(QPalette::ColorRole role) {
    QPalette only;
    only.setResolveMask(0);
    only.setColor(role, QColor());
    return only.resolveMask();
}

} // namespace

void MirrorTextColour(QWidget *widget, const TFont &font, QPalette::ColorRole textRole) {
    QPalette palette = widget->palette();
    const QPalette::ResolveMask bits = RoleBits(textRole);
    if (font == TFont{}) {
        // The colour the widget had is left unresolved: Qt takes the parent's in its place.
        if ((palette.resolveMask() & bits) == 0)
            return;
        palette.setResolveMask(palette.resolveMask() & ~bits);
    } else {
        // A label rewritten at every clock keeps its colour: only a new one is set.
        const QColor colour = ColorFromBgr(font.Color);
        if ((palette.resolveMask() & bits) == bits && palette.color(textRole) == colour)
            return;
        palette.setColor(textRole, colour);
    }
    widget->setPalette(palette);
}

void MirrorFont(QWidget *widget, const TFont &font, QPalette::ColorRole textRole) {
    // Qt sets nothing when neither the font nor what of it is the widget's own changed.
    widget->setFont(WidgetFontOf(font));
    MirrorTextColour(widget, font, textRole);
}

void MirrorBackground(QWidget *widget, int bgr) {
    widget->setAutoFillBackground(bgr != kClNone);
    if (bgr == kClNone)
        return;
    // A label rewritten at every clock keeps its colour: setting the same palette again would
    // still resolve it through every child.
    const QColor color = ColorFromBgr(bgr);
    if (widget->palette().color(QPalette::Window) == color &&
        widget->palette().isBrushSet(QPalette::Active, QPalette::Window))
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

QtControlAdapter *BindGroupBox(TGroupBox &box, QGroupBox *widget) {
    return new QtControlAdapter(box, widget, [&box, widget] {
        widget->setTitle(ToQString(box.Caption()));
        MirrorFont(widget, box.Font(), QPalette::WindowText);
        MirrorBackground(widget, box.Color());
    });
}

namespace {

/// The mouse on a label: its coming, its going and a click (a release over the label) go to the
/// model, which has handlers only where the label is a link.
class QtLabelMouse : public QObject {
public:
    QtLabelMouse(TLabel &label, QLabel *widget) : QObject(widget), label_(label) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Enter:
            Dispatch([this] { label_.MouseEnter(); });
            break;
        case QEvent::Leave:
            Dispatch([this] { label_.MouseLeave(); });
            break;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *w = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton &&
                w->rect().contains(mouse->position().toPoint()))
                Dispatch([this] { label_.Click(); });
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TLabel &label_;
};

/// The font a widget without one of its own shows: its parent's (the application's for a window).
QFont ParentFontOf(const QWidget *widget) {
    const QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget();
    return parent != nullptr ? parent->font() : QApplication::font(widget);
}

/// The smallest share of its own size a label's font shrinks to; a text wider still is cut.
constexpr double kLeastShrink = 0.6;

/// `font`, a pixel (or half a point) smaller at a time until the widest line of `text` fits
/// `width` pixels and the lines of a text of several, one under the other, `height` pixels (a
/// text of one line is only fitted to the width: a clock's count keeps its size in any label).
QFont FittedFont(const QFont &font, const QString &text, int width, int height) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto tall = [&lines](const QFont &f) {
        return lines.size() < 2 ? 0
                                : static_cast<int>(lines.size()) * QFontMetrics(f).lineSpacing();
    };
    // A clock's count is short: known to fit without laying its glyphs out.
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    if (longest * QFontMetrics(font).maxWidth() <= width && tall(font) <= height)
        return font;
    const auto fits = [&lines, &tall, width, height](const QFont &f) {
        const QFontMetrics metrics(f);
        int room = 0;
        for (const QString &line : lines)
            room = std::max(room, metrics.horizontalAdvance(line));
        return room <= width && tall(f) <= height;
    };
    QFont fitted = font;
    const bool pixels = font.pixelSize() > 0;
    const double own = pixels ? font.pixelSize() : font.pointSizeF();
    for (double size = own; width > 0 && (height > 0 || lines.size() < 2) && !fits(fitted);) {
        size -= pixels ? 1.0 : 0.5;
        if (size < own * kLeastShrink)
            break;
        pixels ? fitted.setPixelSize(static_cast<int>(size)) : fitted.setPointSizeF(size);
    }
    return fitted;
}

} // namespace

QtControlAdapter *BindLabel(TLabel &label, QLabel *widget) {
    // Whether the model ever aligned the label: from then on it keeps the model's alignment.
    auto *adapter =
        new QtControlAdapter(label, widget, [&label, widget, aligned = false]() mutable {
            // The clock label changes at every clock: only what moved is set.
            const QString text = ToQString(label.Caption());
            if (widget->text() != text)
                widget->setText(text);
            QFont font = WidgetFontOf(label.Font());
            if (label.ShrinkToFit() && !label.WordWrap()) {
                // Measured as it shows: what the model leaves open, as the parent has it.
                const QFont shown = font.resolve(ParentFontOf(widget));
                const QFont fitted = FittedFont(shown, text, label.Width(), label.Height());
                if (fitted != shown)
                    font = fitted;
            }
            widget->setFont(font);
            MirrorTextColour(widget, label.Font(), QPalette::WindowText);
            // A label the model never aligned keeps the alignment its view gave it.
            if (label.Alignment() != TAlignment::taLeftJustify || aligned) {
                const Qt::Alignment alignment = HorizontalOf(label.Alignment()) |
                                                (widget->alignment() & Qt::AlignVertical_Mask);
                if (widget->alignment() != alignment)
                    widget->setAlignment(alignment);
                aligned = true;
            }
            if (widget->wordWrap() != label.WordWrap())
                widget->setWordWrap(label.WordWrap());
            MirrorBackground(widget, label.Color());
            if (label.Cursor() == TCursor::crHandPoint) {
                widget->setCursor(Qt::PointingHandCursor);
            } else if (widget->testAttribute(Qt::WA_SetCursor)) {
                widget->unsetCursor();
            }
        });
    new QtLabelMouse(label, widget);
    return adapter;
}

namespace {

/// A double click on a picture goes to the model.
class QtImageMouse : public QObject {
public:
    QtImageMouse(TImage &image, QLabel *widget) : QObject(widget), image_(image) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Dispatch([this] { image_.DblClick(); });
        return QObject::eventFilter(watched, event);
    }

private:
    TImage &image_;
};

} // namespace

QtControlAdapter *BindImage(TImage &image, QLabel *widget) {
    widget->setAlignment(Qt::AlignCenter);
    auto *adapter = new QtControlAdapter(image, widget, [&image, widget] {
        widget->setPixmap(
            PictureOf(ToQString(image.Picture()), QSize(image.Width(), image.Height())));
    });
    new QtImageMouse(image, widget);
    return adapter;
}

QtControlAdapter *BindCheckBox(TCheckBox &box, QCheckBox *widget) {
    auto *adapter = new QtControlAdapter(box, widget, [&box, widget] {
        widget->setText(ToQString(box.Caption()));
        widget->setChecked(box.Checked());
        MirrorFont(widget, box.Font(), QPalette::WindowText);
    });
    QObject::connect(widget, &QCheckBox::toggled, adapter,
                     [&box](bool on) { Dispatch([&box, on] { box.SetChecked(on); }); });
    return adapter;
}

QtControlAdapter *BindButton(TButton &button, QAbstractButton *widget) {
    auto *adapter = new QtControlAdapter(button, widget, [&button, widget] {
        widget->setText(ToQString(button.Caption()));
        MirrorFont(widget, button.Font(), QPalette::ButtonText);
        // The form presses its default button on Enter; the button only shows that it is one.
        if (auto *push = qobject_cast<QPushButton *>(widget)) {
            push->setAutoDefault(false);
            push->setDefault(button.Default());
        }
    });
    QObject::connect(widget, &QAbstractButton::clicked, adapter,
                     [&button] { Dispatch([&button] { button.Click(); }); });
    return adapter;
}

QtControlAdapter *BindStatusBar(TStatusBar &bar, QtStatusBar *widget) {
    widget->setSizeGripEnabled(false);
    return new QtControlAdapter(bar, widget, [&bar, widget] {
        QList<QLabel *> labels =
            widget->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        while (labels.size() < bar.PanelCount()) {
            auto *label = new QtLabel(widget);
            label->setObjectName(QStringLiteral("Panel%1").arg(labels.size()));
            label->setMinimumWidth(160);
            widget->addWidget(label);
            labels.append(label);
        }
        const bool simple = bar.ShowsSimpleText();
        for (int i = 0; i < labels.size(); ++i) {
            // Every panel but the last has a fixed size: a new text in it (the caret's place at
            // every clock of a run) then lays out neither the bar nor the window again.
            if (i + 1 < bar.PanelCount() && labels[i]->maximumWidth() != labels[i]->minimumWidth())
                labels[i]->setFixedSize(labels[i]->minimumWidth(), labels[i]->sizeHint().height());
            const QString text = ToQString(bar.PanelText(i));
            if (labels[i]->text() != text)
                labels[i]->setText(text);
            labels[i]->setVisible(!simple && i < bar.PanelCount());
        }
        if (simple) {
            widget->showMessage(ToQString(bar.SimpleText()));
        } else {
            widget->clearMessage();
        }
        // The mirror's hint has just set the bar's own (empty) tooltip.
        widget->KeepWholeMessageInToolTip();
    });
}

QtControlAdapter *BindTrackBar(TTrackBar &bar, QtTrackBar *widget) {
    widget->setTickPosition(QSlider::TicksBelow);
    widget->setTickInterval(1);
    auto *adapter = new QtControlAdapter(bar, widget, [&bar, widget] {
        const QSignalBlocker block(widget);
        widget->setRange(bar.Min(), bar.Max());
        widget->setValue(bar.Position());
        widget->setSingleStep(bar.LineSize());
        widget->setPageStep(bar.PageSize());
        widget->SetSelection(bar.SelStart(), bar.SelEnd());
    });
    QObject::connect(widget, &QSlider::valueChanged, adapter,
                     [&bar](int pos) { Dispatch([&bar, pos] { bar.SetPosition(pos); }); });
    return adapter;
}

} // namespace orvanta
