#include "ui/PictureAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>

#include "pictures/PictureTable.h"
#include "ui/DrawingArea.h"

namespace numerant {

namespace {

class PictureTableAccessible;

// A cell of the picture's table, or with row -1 the header of a column. Owned by Qt's cache of
// interfaces; the table deletes its cells whenever its contents change, and at its own end.
class PictureCellAccessible final : public QAccessibleInterface,
                                    public QAccessibleTableCellInterface {
 public:
  PictureCellAccessible(PictureTableAccessible& table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  bool IsHeader() const { return row_ < 0; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface && !IsHeader())
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  PictureTableAccessible& table_;
  const int row_;
  const int column_;
};

// The drawing area as a table of the numbers its picture shows. Its push buttons stay its
// children, ahead of the column headers and the cells row by row.
class PictureTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit PictureTableAccessible(DrawingArea* area)
      : QAccessibleWidget(area, QAccessible::Table), area_(area), name_(Name()) {
    painted_ = QObject::connect(area, &DrawingArea::Painted, area, [this] { PictureChanged(); });
  }
  ~PictureTableAccessible() override {
    QObject::disconnect(painted_);
    DropCells();
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Name();
    if (t == QAccessible::Description) return QString::fromLatin1(Table().description);
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + (rowCount() + 1) * columnCount();
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const int columns = columnCount();
    const int place = index - widgets;
    if (columns == 0 || place >= (rowCount() + 1) * columns) return nullptr;
    return Cell(place / columns - 1, place % columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const PictureCellAccessible*>(child);
    if (cell == nullptr) return QAccessibleWidget::indexOfChild(child);
    if (cell->table() != this) return -1;
    return QAccessibleWidget::childCount() + (cell->rowIndex() + 1) * columnCount() +
           cell->columnIndex();
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return Cell(row, column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return CellText(-1, column); }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return static_cast<int>(Table().columns.size()); }
  int rowCount() const override { return static_cast<int>(Table().rows.size()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Qt calls it for every table change told about this table: the old cells name old numbers.
  void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

  // The text of a cell, or with row -1 a column's name; empty outside the table.
  QString CellText(int row, int column) const {
    const PictureTable& table = Table();
    if (row >= static_cast<int>(table.rows.size()) || column < 0) return {};
    const std::vector<std::string>& line = row < 0 ? table.columns : table.rows[row];
    if (column >= static_cast<int>(line.size())) return {};
    return QString::fromLatin1(line[column]);
  }
  // The interface of a cell, or with row -1 of a column's header, made the first time it is
  // asked for.
  QAccessibleInterface* Cell(int row, int column) const {
    const auto found = cells_.find({row, column});
    if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
    auto* cell = new PictureCellAccessible(*const_cast<PictureTableAccessible*>(this), row, column);
    cells_.emplace(std::pair(row, column), QAccessible::registerAccessibleInterface(cell));
    return cell;
  }

 private:
  QString Name() const {
    if (area_.isNull()) return {};
    const QString own = area_->accessibleName();
    return own.isEmpty() ? area_->window()->windowTitle() : own;
  }
  // The area's table as of its last paint, read again only when asked for after a paint.
  const PictureTable& Table() const {
    if (stale_) Reload();
    return table_;
  }
  // True when the table now differs from the one the cells were made for.
  bool Reload() const {
    stale_ = false;
    PictureTable now = area_.isNull() ? PictureTable{} : area_->Table();
    if (now == table_) return false;
    table_ = std::move(now);
    DropCells();
    return true;
  }
  void DropCells() const {
    // Taken out first: deleting a cell may come back here through Qt's cache.
    const std::map<std::pair<int, int>, QAccessible::Id> cells = std::exchange(cells_, {});
    for (const auto& [at, id] : cells) QAccessible::deleteAccessibleInterface(id);
  }
  // After every paint: without a screen reader the table is only marked to be read when asked
  // for, as most paints change nothing a reader hears and the table costs more than the paint.
  void PictureChanged() {
    if (!QAccessible::isActive()) {
      stale_ = true;
      // Dropped now, so that no cell is deleted while it is being read.
      DropCells();
      return;
    }
    const std::string description = table_.description;
    if (Reload()) {
      QAccessibleTableModelChangeEvent reset(area_, QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&reset);
      if (table_.description != description) {
        QAccessibleEvent described(area_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
      }
    }
    const QString name = Name();
    if (name != name_) {
      name_ = name;
      QAccessibleEvent named(area_, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&named);
    }
  }

  QPointer<DrawingArea> area_;
  QMetaObject::Connection painted_;
  mutable PictureTable table_;
  mutable bool stale_ = true;
  QString name_;  // the name last told to the bus
  // The cells made so far by (row, column), the headers on row -1, as ids in Qt's cache.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

bool PictureCellAccessible::isValid() const {
  return table_.isValid();
}
QWindow* PictureCellAccessible::window() const {
  return table_.window();
}
QAccessibleInterface* PictureCellAccessible::parent() const {
  return &table_;
}
QAccessibleInterface* PictureCellAccessible::table() const {
  return &table_;
}
QString PictureCellAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? table_.CellText(row_, column_) : QString();
}
// The picture does not place its numbers in boxes: every cell lies somewhere on the area.
QRect PictureCellAccessible::rect() const {
  return table_.rect();
}
QAccessible::State PictureCellAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = table_.state().invisible;
  return state;
}
QList<QAccessibleInterface*> PictureCellAccessible::columnHeaderCells() const {
  return {table_.Cell(-1, column_)};
}

QAccessibleInterface* PictureInterface(const QString&, QObject* object) {
  if (auto* area = qobject_cast<DrawingArea*>(object)) return new PictureTableAccessible(area);
  return nullptr;
}

}  // namespace

void InstallPictureAccessibility() {
  // Taken out first, so that a second call leaves the factory in the list once.
  QAccessible::removeFactory(PictureInterface);
  QAccessible::installFactory(PictureInterface);
}

}  // namespace numerant
