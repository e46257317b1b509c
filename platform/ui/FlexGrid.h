#pragma once
// The flex grid on which every table of the program is shown and edited. The grid itself edits
// nothing: forms lay their editors over its cells, using the cell geometry it reports.
//
// At this interface geometry is in twips and colours are Windows colour numbers (0x00BBGGRR;
// numbers with the high bit set are the system colours, e.g. 0x8000000F the button face).
// Properties are read with Name() and written with SetName(value); indexed properties take the
// index first: TextMatrix(r, c) / SetTextMatrix(r, c, text), ColWidth(c) / SetColWidth(c, twips).
//
// Events are signals named as the events. KeyPress, KeyDown and KeyUp carry the key by reference
// so a handler may change it (or set it to 0); they must therefore be connected directly
// (the default for objects of one thread), never queued.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ui/EventosControl.h"

namespace zqv::ui {

// An invalid row, column or operation on the grid, numbered as the grid control numbers it:
// 381 index out of range, 30009 invalid row, 30010 invalid column, 30015 the last
// scrollable row cannot be removed.
class ErrorGrid : public std::runtime_error {
 public:
  ErrorGrid(int numero, const QString& descripcion);
  int Number() const { return numero_; }
  QString Description() const { return descripcion_; }

 private:
  int numero_;
  QString descripcion_;
};

class FlexGrid : public QAbstractScrollArea {
  Q_OBJECT
  struct Datos;

 public:
  // Alignment values of ColAlignment, FixedAlignment, CellAlignment and CellPictureAlignment.
  enum Alineacion {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // text left, numbers right, both centred vertically
  };
  // MergeCells values. Equal neighbours merge across a row whose MergeRow is on and down a
  // column whose MergeCol is on. "Restrict rows": down a column only where the cells to the left
  // merge too (the first column of the fixed or of the scrolling area merges freely), while a row
  // merges across whatever the rows above do; "restrict columns": across a row only where the
  // cells above merge too; "restrict all" both.
  enum ModoCombinacion {
    flexMergeNever = 0,
    flexMergeFree = 1,
    flexMergeRestrictRows = 2,
    flexMergeRestrictColumns = 3,
    flexMergeRestrictAll = 4,
  };
  // Mouse buttons and shift state of the mouse and key events.
  enum { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
  enum { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // --- Size and content ---
  int Rows() const;
  void SetRows(int filas);  // fewer rows than fixed rows lowers FixedRows
  int Cols() const;
  void SetCols(int columnas);
  int FixedRows() const;
  void SetFixedRows(int filas);  // 30009 when more than Rows
  int FixedCols() const;
  void SetFixedCols(int columnas);
  QString TextMatrix(int fila, int col) const;
  void SetTextMatrix(int fila, int col, const QString& texto);
  // Text of the current cell; written into the whole selection when FillStyle is 1.
  QString Text() const;
  void SetText(const QString& texto);
  // Column headings in one text, "Head 1|Head 2|..."; sets Cols and writes row 0. A leading
  // '<', '^' or '>' aligns the column left, centre or right.
  QString FormatString() const;
  void SetFormatString(const QString& formato);
  // A new row whose cells take the tab-separated pieces of texto from column 0 on; at the end
  // when indice is -1, else at indice (the rows from there move down). The current cell keeps
  // its row number.
  void AddItem(const QString& texto, int indice = -1);
  void RemoveItem(int fila);
  // Empties every cell: texts, colours, fonts, alignments and pictures. Sizes stay.
  void Clear();
  // Back to default widths, heights, alignments and merge flags, before a grid is set up anew.
  void ClearStructure();
  void Refresh();
  bool Redraw() const;
  // Off: no painting and no layout work until it is on again, so bulk fills stay linear.
  void SetRedraw(bool redibuja);
  // A count that moves with every change of a cell's text or format, of the rows or columns and
  // of their sizes (never with the current cell or the scrolling): equal counts mean the grid
  // shows what it showed.
  quint64 Version() const;

  // What the grid holds and shows (cells with their formats, rows, columns, the fixed ones, the
  // current cell, the scrolling, the drawing), taken whole and put back whole: a fill that fails
  // half-way leaves the grid as it was before it began.
  class Copia {
   public:
    Copia(Copia&&) noexcept;
    Copia& operator=(Copia&&) noexcept;
    ~Copia();

   private:
    friend class FlexGrid;
    explicit Copia(std::unique_ptr<Datos> datos);
    std::unique_ptr<Datos> d;
  };
  Copia Toma_Copia() const;
  void Restaura(const Copia& copia);

  // --- Position ---
  int Row() const;
  void SetRow(int fila);  // LeaveCell then EnterCell when the current cell changes
  int Col() const;
  void SetCol(int col);
  int RowSel() const;
  void SetRowSel(int fila);
  int ColSel() const;
  void SetColSel(int col);
  int TopRow() const;
  void SetTopRow(int fila);  // raises Scroll when the position changes
  int LeftCol() const;
  void SetLeftCol(int col);
  bool RowIsVisible(int fila) const;
  bool ColIsVisible(int col) const;
  // The first column after `col` that has a width, as Enter and Tab move to it: a hidden
  // column is never the one a value typed for the next visible cell goes into. `col` when none.
  int SiguienteColVisible(int col) const;
  // Enter's and Tab's step to that column; false, the cell left where it is, when none follows.
  bool AvanzaColVisible();
  // Left edge of a column and top edge of a row, in twips, as currently scrolled.
  int ColPos(int col) const;
  int RowPos(int fila) const;
  // Cell under the mouse at its last event over the grid (-1 outside the cells).
  int MouseRow() const;
  int MouseCol() const;

  // --- Geometry (twips) ---
  // The current cell relative to the grid's top-left corner. Reading them scrolls the
  // current cell into view first, so an editor laid there covers the cell.
  int CellLeft();
  int CellTop();
  int CellWidth();
  int CellHeight();
  // The grid in its container.
  int Left() const;
  void SetLeft(int twips);
  int Top() const;
  void SetTop(int twips);
  int Width() const;
  void SetWidth(int twips);
  int Height() const;
  void SetHeight(int twips);
  void Move(int left, int top, int width = -1, int height = -1);
  // Widths and heights read back as they were set; 0 hides the column or row.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int fila) const;
  void SetRowHeight(int fila, int twips);

  // --- Colours ---
  long ForeColor() const;
  void SetForeColor(long color);
  long BackColor() const;
  void SetBackColor(long color);
  long ForeColorFixed() const;
  void SetForeColorFixed(long color);
  long BackColorFixed() const;
  void SetBackColorFixed(long color);
  long GridColor() const;
  void SetGridColor(long color);
  long GridColorFixed() const;
  void SetGridColorFixed(long color);
  long BackColorSel() const;
  void SetBackColorSel(long color);
  long ForeColorSel() const;
  void SetForeColorSel(long color);
  long BackColorBkg() const;  // the area beyond the last row and column
  void SetBackColorBkg(long color);

  // --- Current cell (or the selection when FillStyle is 1) ---
  int FillStyle() const;
  void SetFillStyle(int estilo);  // 0 the current cell, 1 every selected cell
  // The cell's own colour, 0 when it has none; writing 0 gives it back the grid's colour.
  long CellBackColor() const;
  void SetCellBackColor(long color);
  long CellForeColor() const;
  void SetCellForeColor(long color);
  // One cell's colours, wherever the current cell, the selection and FillStyle are: its back
  // colour, and its text colour when one is given (0 gives either back the grid's own). Nothing
  // moves and neither LeaveCell nor EnterCell fires: painting a cell is no visit to it, so it never
  // runs a form's cell rules, opens an editor over the cell or counts as an edit.
  void Pinta_Celda(int fila, int col, long fondo, std::optional<long> letra = std::nullopt);
  // The same, with (fila, col) made the current cell first as SetRow then SetCol make it (their
  // LeaveCell and EnterCell fire): for the checks that leave the user on the last cell they mark.
  // The cell painted is (fila, col) even when an EnterCell handler moves the current cell on.
  void Pinta_Celda_Actual(int fila, int col, long fondo, std::optional<long> letra = std::nullopt);
  bool CellFontBold() const;
  void SetCellFontBold(bool negrita);
  int CellAlignment() const;  // -1 when the cell follows its column
  void SetCellAlignment(int alineacion);
  QPixmap CellPicture() const;
  void SetCellPicture(const QPixmap& imagen);  // a null pixmap removes it
  int CellPictureAlignment() const;
  void SetCellPictureAlignment(int alineacion);
  // The picture of cell (fila, col), and its alignment when one is given, as Pinta_Celda paints:
  // the current cell stays and no cell event fires.
  void Pon_Imagen_Celda(int fila, int col, const QPixmap& imagen,
                        std::optional<int> alineacion = std::nullopt);

  // --- Merging and alignment ---
  int MergeCells() const;
  void SetMergeCells(int modo);
  bool MergeRow(int fila) const;
  void SetMergeRow(int fila, bool combina);
  bool MergeCol(int col) const;
  void SetMergeCol(int col, bool combina);
  // The cells drawn as one with cell (fila, col): its first and last row and column.
  struct CeldasUnidas {
    int filaInicial, filaFinal, colInicial, colFinal;
    bool operator==(const CeldasUnidas&) const = default;
  };
  CeldasUnidas Union_De_Celda(int fila, int col) const;
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alineacion);
  // Alignment of the column's fixed cells; -1 (the default) follows ColAlignment.
  int FixedAlignment(int col) const;
  void SetFixedAlignment(int col, int alineacion);
  bool WordWrap() const;
  void SetWordWrap(bool ajusta);

  // --- Look ---
  int HighLight() const;  // 0 never, 1 always (default), 2 while the grid has the focus
  void SetHighLight(int modo);
  int FocusRect() const;  // 0 none, 1 light (default), 2 heavy
  void SetFocusRect(int modo);
  int SelectionMode() const;  // 0 free, 1 whole rows, 2 whole columns
  void SetSelectionMode(int modo);
  int ScrollBars() const;  // 0 none, 1 horizontal, 2 vertical, 3 both (default)
  void SetScrollBars(int modo);
  int GridLines() const;  // 0 none, otherwise lines
  void SetGridLines(int modo);
  int GridLinesFixed() const;
  void SetGridLinesFixed(int modo);
  int BorderStyle() const;  // 0 none, 1 single
  void SetBorderStyle(int estilo);

  // --- Control ---
  bool Visible() const;
  bool Enabled() const;
  // Widens the columns and heightens the fixed rows just enough for every heading (a merged one
  // over its whole block) to show whole in the grid's font: no word wider than its column, no
  // wrapped line below its cell. Nothing is narrowed or lowered; a column or heading row too small
  // for any text stays hidden. The grid does this by itself whenever its headings or their
  // room change, once the program is back in its event loop or as the grid shows.
  void AjustaEncabezados();
  QString Tag() const;
  void SetTag(const QString& tag);
  void SetFocus();

 signals:
  ZQV_EVENTOS_CONTROL
  void EnterCell();
  void LeaveCell();
  void Scroll();

 protected:
  bool event(QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* evento) override;

 private:
  // A paste (Ctrl+V, Shift+Insert) on a closed cell: the cell opens as its first character typed
  // would open it, and the editor it opens takes the pasted text over what it holds, through its
  // own paste and key filter.
  void Pega_En_Celda();

  std::unique_ptr<Datos> d;

  friend struct Datos;
};

// A long fill of a grid whose redraw is off shows how far it has come now and then: it paints
// what the grid holds at most every quarter second, so a fill that ends in a moment pays for no
// paint nobody sees. With siguiendo the grid scrolls to its last row before it paints.
class PinturaDeLlenado {
 public:
  explicit PinturaDeLlenado(FlexGrid& grid, bool siguiendo = false);
  // Called after each row filled; leaves the grid's redraw off.
  void Fila();

 private:
  FlexGrid& grid_;
  bool siguiendo_;
  QElapsedTimer desde_;
};

// Windows virtual-key code of a Qt key (the codes the KeyDown and KeyUp events carry),
// 0 for a key without one.
int CodigoTeclaWindows(int teclaQt, Qt::KeyboardModifiers modificadores);
// Shift state of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int EstadoShift(Qt::KeyboardModifiers modificadores);

}  // namespace zqv::ui
