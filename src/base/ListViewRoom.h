#pragma once

#include <QString>
#include <QStringList>

class QTreeView;

namespace gantrel {

// The widths the user gives the columns of `view` are kept in config.cfg under `key`, as a
// comma-separated list of pixels, and given back at the next start. Call once the view has
// its default widths: a stored list that does not fit the view (another count of columns, a
// width that cannot be) is ignored, and the defaults stand.
void KeepColumnWidths(QTreeView& view, const QString& key);

// A cell whose text does not fit its column shows the whole text as a tip; a cell that shows
// it whole, or has a tip of its own, is left alone.
void ShowCutCellsInTips(QTreeView& view);

// Every column is at least as wide as its header's text, now and whenever the view's font or
// style changes: a narrower one is widened, none is narrowed. The widths it gives are not the
// user's and are not kept (KeepColumnWidths).
void KeepHeadersWhole(QTreeView& view);

// The column is widened, where it is narrower, to show the widest of `texts` whole in the
// view's font: for the texts every row of it shows, a startup name, a size, a short Result.
void WidenColumnToFit(QTreeView& view, int column, const QStringList& texts);

}  // namespace gantrel
