// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readastable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// What ReadAsTable left on the panel for its accessible interface to find.
class TTableReading : public QObject {
public:
    // Takes ownership-by-parent on the panel, so it goes with it. HeaderRows is clamped to the
    // rows there are: 3 asked for 2 rows gives 2, -1 gives 0. Columns becomes the widest row, so
    // rows of 3 and 5 labels make a 5-column grid and the short row's last two cells have no
    // label.
    TTableReading(QWidget* panel, std::vector<std::vector<QLabel*>> rows, int headerRows)
        : QObject(panel), HeaderRows(std::clamp(headerRows, 0, static_cast<int>(rows.size()))) {
        setObjectName(QStringLiteral("TTableReading"));
        for (const auto& row : rows) {
            // Held as QPointer so that a label deleted later reads as null, an empty cell, and is
            // never dereferenced.
            std::vector<QPointer<QLabel>> labels(row.begin(), row.end());
            Columns = std::max(Columns, static_cast<int>(labels.size()));
            Rows.push_back(std::move(labels));
        }
    }

    // Null for a row or column outside the grid, for a column past this row's own length, and for
    // a null or deleted label.
    QLabel* LabelAt(int row, int column) const {
        if (row < 0 || row >= static_cast<int>(Rows.size()) || column < 0)
            return nullptr;
        const auto& labels = Rows[static_cast<std::size_t>(row)];
        return column < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(column)].data()
                                                        : nullptr;
    }

    std::vector<std::vector<QPointer<QLabel>>> Rows;
    int HeaderRows;
    int Columns = 0;
};

// Finds the reading by its object name among the object's direct children only; null for a null
// object or a widget never passed to ReadAsTable.
TTableReading* ReadingOf(QObject* object) {
    return object == nullptr
               ? nullptr
               : object->findChild<TTableReading*>(QStringLiteral("TTableReading"),
                                                   Qt::FindDirectChildrenOnly);
}

class TAccessibleSheet;

// One cell: a label's text, or nothing for a cell without a label.
class TSheetCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // table_ is not owned; the cell only asks it for the current reading and header count each
    // time.
    TSheetCell(TAccessibleSheet* table, int row, int column) // row: of the whole grid
        : table_(table), row_(row), column_(column) {}

    // A cell lives only as long as the widget behind its table.
    bool isValid() const override;
    // A cell has no QObject of its own; its label is found through the table on each call.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // Only the table-cell interface is offered; every other kind is refused with null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Counted among the rows below the headers, so with 1 header row a header cell gives -1 and
    // grid row 3 gives 2.
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QLabel* Label() const;

    TAccessibleSheet* table_;
    int row_;
    int column_;
};

// The panel as a table: the header rows are column headers, the other rows
// its rows; its children are its cells, row by row.
class TAccessibleSheet : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TAccessibleSheet(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Table) {}
    // Each non-zero id is a cell this sheet registered with QAccessible; zero slots were never
    // asked for.
    ~TAccessibleSheet() override {
        for (QAccessible::Id id : cells_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    // Looked up on every call rather than kept, so a later ReadAsTable on the same panel is seen
    // at once.
    TTableReading* Reading() const { return ReadingOf(object()); }

    // The cell of the whole grid (header rows first), made when first asked.
    QAccessibleInterface* GridCell(int row, int column) const {
        // Out-of-range rows or columns, or a panel with no reading, give null rather than a cell.
        const TTableReading* reading = Reading();
        if (reading == nullptr || row < 0 || row >= static_cast<int>(reading->Rows.size()) ||
            column < 0 || column >= reading->Columns)
            return nullptr;
        // Row-major: with 4 columns, row 2 column 1 is slot 9.
        const auto index = static_cast<std::size_t>(row * reading->Columns + column);
        // The id list is grown to the whole grid only when a slot past its end is asked for; new
        // slots are 0, meaning not yet made.
        if (cells_.size() <= index)
            cells_.resize(reading->Rows.size() * static_cast<std::size_t>(reading->Columns), 0);
        // Registering hands the cell to QAccessible; only its id is kept here, and the same id is
        // returned on every later call, so a reader meets one interface per cell.
        if (cells_[index] == 0)
            cells_[index] = QAccessible::registerAccessibleInterface(
                new TSheetCell(const_cast<TAccessibleSheet*>(this), row, column));
        return QAccessible::accessibleInterface(cells_[index]);
    }
    int HeaderRows() const { return Reading() != nullptr ? Reading()->HeaderRows : 0; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children: every cell of the grid, header rows first.
    int childCount() const override {
        const TTableReading* reading = Reading();
        return reading != nullptr ? static_cast<int>(reading->Rows.size()) * reading->Columns : 0;
    }
    // The flat index is split back into grid row and column: index 9 with 4 columns is row 2,
    // column 1.
    QAccessibleInterface* child(int index) const override {
        const int columns = Reading() != nullptr ? Reading()->Columns : 0;
        return columns > 0 && index >= 0 ? GridCell(index / columns, index % columns) : nullptr;
    }
    // A linear search that makes any cells not yet made as it goes.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    // Compares screen coordinates; a cell whose label is hidden or missing has an empty rect and
    // is never hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell != nullptr && cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Table rows exclude the headers, so row 0 is the first grid row after them.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 ? GridCell(row + HeaderRows(), column) : nullptr;
    }
    int columnCount() const override { return Reading() != nullptr ? Reading()->Columns : 0; }
    int rowCount() const override {
        return Reading() != nullptr ? static_cast<int>(Reading()->Rows.size()) - HeaderRows() : 0;
    }
    // The names of the column's header cells, one per header row, joined with no separator.
    QString columnDescription(int column) const override {
        QString text;
        for (int row = 0; row < HeaderRows(); ++row)
            if (const QAccessibleInterface* cell = GridCell(row, column))
                text += cell->text(QAccessible::Name);
        return text;
    }
    // The sheet reads only: no row descriptions, nothing selectable, and selection requests are
    // refused.
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Mutable because cells are made on demand from const queries; indexed as in GridCell.
    mutable std::vector<QAccessible::Id> cells_;
};

// Fetched fresh each time, so the text read is the label's text at that moment.
QLabel* TSheetCell::Label() const {
    const TTableReading* reading = table_->Reading();
    return reading != nullptr ? reading->LabelAt(row_, column_) : nullptr;
}

bool TSheetCell::isValid() const {
    return table_->isValid();
}

QAccessibleInterface* TSheetCell::parent() const {
    return table_;
}

QAccessibleInterface* TSheetCell::table() const {
    return table_;
}

int TSheetCell::rowIndex() const {
    return row_ - table_->HeaderRows();
}

QAccessible::Role TSheetCell::role() const {
    // Cells in the first HeaderRows grid rows read as column headers, all others as plain cells.
    return row_ < table_->HeaderRows() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

// Only the name is given; description, value and other kinds are empty.
QString TSheetCell::text(QAccessible::Text kind) const {
    const QLabel* label = Label();
    if (kind != QAccessible::Name || label == nullptr)
        return {};
    // The sheet's captions carry spaces for their looks (" Hand").
    return label->text().trimmed();
}

// In global screen coordinates, where readers look; empty for a missing or hidden label.
QRect TSheetCell::rect() const {
    const QLabel* label = Label();
    if (label == nullptr || !label->isVisible())
        return {};
    return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
}

// The cells above this one in the header rows, top first.
QList<QAccessibleInterface*> TSheetCell::columnHeaderCells() const {
    QList<QAccessibleInterface*> headers;
    for (int row = 0; row < table_->HeaderRows(); ++row)
        if (QAccessibleInterface* cell = table_->GridCell(row, column_))
            headers.append(cell);
    return headers;
}

// Answers only for widgets carrying a reading; null leaves every other object to Qt's other
// factories.
QAccessibleInterface* SheetFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || ReadingOf(object) == nullptr)
        return nullptr;
    return new TAccessibleSheet(static_cast<QWidget*>(object));
}

} // namespace

void ReadAsTable(QWidget* panel, std::vector<std::vector<QLabel*>> rows, int headerRows) {
    // Installed once per process, on the first call, whatever panel it is.
    static const bool installed = [] {
        QAccessible::installFactory(SheetFactory);
        return true;
    }();
    (void)installed;
    // The panel's earlier reading, if any, is removed so that ReadingOf finds only the new one.
    delete ReadingOf(panel);
    new TTableReading(panel, std::move(rows), headerRows);
}
