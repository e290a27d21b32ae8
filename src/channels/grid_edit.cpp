/*
 * Decides, from a cell position and the shape of the grid, which columns have width, which cells
 * open an editor and where Enter leads next, and gives the text for a typed frequency. Holds no
 * state.
 */
#include "channels/grid_edit.h"

#include "channels/band476.h"
#include "channels/channel_edit.h"
#include "channels/channel_freq.h"

namespace tmk {

bool GridColumnHidden(int column, const GridShape& shape) {
    return (column == kEditDuplex && !shape.useOffsetTx) || column == kEditOptSignal ||
           (column == kEditPTTID && shape.band476);
}

bool GridCellTakesEditor(int row, int column, const GridShape& shape) {
    if (column < 1 || column > kGridLastEditColumn || column == kEditOptSignal) return false;
    // Row 1 is the VFO, so row - 1 is the channel number: row 6 asks about channel 5.
    if (shape.band476 && (column == kEditDecCode || column == kEditEncCode) && Band476TonesFixed(row - 1))
        return false;
    return true;
}

int GridNextColumn(int column, const GridShape& shape) {
    int next = column + 1;
    // From column 7 the step gives 8, then 9; with band476 set, 9 is hidden too and the result is
    // 10.
    if (next == kEditOptSignal) next = kEditPTTID;
    if (GridColumnHidden(next, shape)) ++next;
    return next > kGridLastEditColumn ? 0 : next;
}

int GridNextRow(int row, int rows, int fixedRows) {
    const int next = row + 1;
    return next >= rows ? fixedRows : next;
}

std::string GridFreCellText(const std::string& typed) {
    if (typed.empty()) return typed;
    return FormatFre(typed).value_or(typed);
}

}  // namespace tmk
