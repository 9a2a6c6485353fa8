#include "platform/qt/QtGridCellDelegate.h"

#include "platform/qt/QtConvert.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvanta {

namespace {

/// The model's canvas on a painter: a text is placed by its top edge, as the window's painters
/// give it, so its baseline lies one ascent lower. The painter's state is kept and clipped to
/// the cell only once the model draws (most cells it leaves to the grid's own drawing).
class PainterCanvas : public TCanvas {
public:
    PainterCanvas(QPainter &painter, const QtGridCellDelegate::Fonts &fonts, const QRect &cell)
        : painter_(painter), fonts_(fonts), cell_(cell) {}
    ~PainterCanvas() override {
        if (begun_)
            painter_.restore();
    }
    PainterCanvas(const PainterCanvas &) = delete;
    PainterCanvas &operator=(const PainterCanvas &) = delete;
    /// Whether the model drew on the cell.
    [[nodiscard]] bool Drawn() const { return begun_; }

    void FillRect(const TRect &rect) override {
        Begin();
        painter_.fillRect(
            QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
            ColorFromBgr(BrushColor));
    }
    void TextOut(int x, int y, const std::u16string &text) override {
        Begin();
        const QtGridCellDelegate::Fonts::Entry &font = fonts_.Of(Font);
        painter_.setFont(font.font);
        painter_.setPen(ColorFromBgr(Font.Color));
        painter_.drawText(x, y + font.ascent, ToQString(text));
    }

private:
    void Begin() {
        if (begun_)
            return;
        begun_ = true;
        painter_.save();
        painter_.setClipRect(cell_);
    }

    QPainter &painter_;
    const QtGridCellDelegate::Fonts &fonts_;
    QRect cell_;
    bool begun_ = false;
};

constexpr int kTextIndent = 2;

} // namespace

QtGridCellDelegate::QtGridCellDelegate(TStringGrid &grid, QObject *parent)
    : QStyledItemDelegate(parent), grid_(grid) {}

const QtGridCellDelegate::Fonts::Entry &QtGridCellDelegate::Fonts::Of(const TFont &model) const {
    // The model's painter names one font for a grid: it is looked up once, not at every cell.
    if (!made || model != last.model || base != last.base) {
        const QFont font = FontFromModel(model, base);
        last = Entry{model, base, font, QFontMetrics(font).ascent()};
        made = true;
    }
    return last;
}

void QtGridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The model's painter first: a cell it draws on (it fills the whole cell) is left to it.
    if (grid_.OnDrawCell) {
        int state = gdNone;
        if (selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        const QRect r = option.rect;
        fonts_.base = option.font;
        PainterCanvas canvas(*painter, fonts_, r);
        canvas.Font = grid_.Font();
        grid_.OnDrawCell(canvas, index.column(), index.row(),
                         {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, state);
        if (canvas.Drawn())
            return;
    }
    // The grid's own drawing: the cell's background, its text in one line, no focus frame. A
    // clock repaints a few dozen cells; the plain text costs far less than the style's item.
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    painter->fillRect(option.rect,
                      option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(kTextIndent, 0, -kTextIndent, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

} // namespace orvanta
