#include "platform/qt/QtGridCellDelegate.h"

#include "platform/qt/QtConvert.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

namespace orvanta {

namespace {

/// The model's canvas on a cell of the view: a text is placed by the top of a box as high as its
/// font's size, which the window's painters centre in the cell; Qt's line box (taller in many
/// fonts) is centred on that box, so the text stands where the view's own texts stand.
class CellCanvas : public TCanvas {
public:
    CellCanvas(QtCellPictures::Cell &cell, const QtGridCellDelegate::Fonts &fonts)
        : cell_(cell), fonts_(fonts) {}

    void FillRect(const TRect &rect) override {
        cell_.Fill(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
                   ColorFromBgr(BrushColor));
    }
    void TextOut(int x, int y, const std::u16string &text) override {
        const QtGridCellDelegate::Fonts::Entry &font = fonts_.Of(Font);
        cell_.Text(font.font, ColorFromBgr(Font.Color), QPointF(x, y + font.baseline),
                   ToQString(text));
    }

private:
    QtCellPictures::Cell &cell_;
    const QtGridCellDelegate::Fonts &fonts_;
};

/// Enough for the pictures of every cell a large window shows of a grid, twice (selected and
/// not).
constexpr qsizetype kPictureBytes = 2 * 1024 * 1024;

constexpr int kTextIndent = 2;

} // namespace

const QtGridCellDelegate::Fonts::Entry &QtGridCellDelegate::Fonts::Of(const TFont &model) const {
    // The model's painter names one font for a grid: it is looked up once, not at every cell.
    if (!made || model != last.model || base != last.base) {
        const QFont font = FontFromModel(model, base);
        const QFontMetrics metrics(font);
        const int size = QFontInfo(font).pixelSize();
        last = Entry{model, base, font, (size + metrics.ascent() - metrics.descent()) / 2};
        made = true;
    }
    return last;
}

QtGridCellDelegate::QtGridCellDelegate(TStringGrid &grid, QTableView *view)
    : QStyledItemDelegate(view), grid_(grid), pictures_(kPictureBytes) {
    // The view's own grid lines are drawn pixel by pixel along every row and column a repaint
    // meets, which costs more than the cells: each cell draws its share of them with its
    // picture instead (the view keeps its grid's room, so every cell keeps its place).
    view->setGridStyle(Qt::NoPen);
}

namespace {

/// The cell's share of the grid lines: its right column and bottom row of pixels, in the colour
/// and places the view draws its grid in, over whatever the cell drew there.
void NoteGridLines(QtCellPictures::Cell &cell, const QStyleOptionViewItem &option) {
    const auto *view = qobject_cast<const QTableView *>(option.widget);
    // A view folded to one pixel shows no grid lines: its own lines there would be a point each.
    if (view == nullptr || !view->showGrid() || view->viewport()->height() <= 1)
        return;
    const QColor colour = QColor::fromRgba(
        static_cast<QRgb>(view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view)));
    const QRect r = option.rect;
    cell.Fill(QRect(r.right() + 1, r.top(), 1, r.height() + 1), colour);
    cell.Fill(QRect(r.left(), r.bottom() + 1, r.width(), 1), colour);
}

/// The cell with its share of the grid lines.
QRect SectionOf(const QStyleOptionViewItem &option) {
    const auto *view = qobject_cast<const QTableView *>(option.widget);
    return view != nullptr && view->showGrid() ? option.rect.adjusted(0, 0, 1, 1) : option.rect;
}

} // namespace

void QtGridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    QtCellPictures::Cell cell(pictures_, *painter, SectionOf(option));
    // The model's painter first: a cell it draws on (it fills the whole cell) is left to it.
    if (grid_.OnDrawCell) {
        int state = gdNone;
        if (selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        const QRect r = option.rect;
        fonts_.base = option.font;
        CellCanvas canvas(cell, fonts_);
        canvas.Font = grid_.Font();
        grid_.OnDrawCell(canvas, index.column(), index.row(),
                         {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, state);
        if (!cell.Empty()) {
            NoteGridLines(cell, option);
            cell.Draw();
            return;
        }
    }
    // The grid's own drawing: the cell's background, its text in one line, no focus frame. A
    // clock repaints a few dozen cells; the plain text costs far less than the style's item.
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    cell.Fill(option.rect,
              option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QRect box = option.rect.adjusted(kTextIndent, 0, -kTextIndent, 0);
        // A path keeps its start and its file name: the middle gives way.
        if (grid_.ElideInMiddle())
            text = QFontMetrics(option.font).elidedText(text, Qt::ElideMiddle, box.width());
        cell.TextInBox(
            option.font,
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), box,
            text);
    }
    NoteGridLines(cell, option);
    cell.Draw();
}

int QtGridCellDelegate::TextRoom(const QRect &cell) {
    return cell.width() - 2 * kTextIndent;
}

int QtGridCellDelegate::ColumnWidthFor(int textWidth) {
    constexpr int kGridLine = 1;
    return textWidth + 2 * kTextIndent + kGridLine;
}

bool QtGridCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event == nullptr || event->type() != QEvent::ToolTip || !grid_.ElideInMiddle() ||
        !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (QFontMetrics(option.font).horizontalAdvance(text) <= TextRoom(option.rect)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), text, view, option.rect);
    return true;
}

} // namespace orvanta
