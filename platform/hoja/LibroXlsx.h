#pragma once
// Spreadsheet workbooks in the Office Open XML format (.xlsx), read and written without the
// spreadsheet application: the sheets in their workbook order, every cell's value as text, and
// cells written back into a workbook whose other parts (styles, headings, column widths) are kept
// as they are.
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/sys/Zip.h"

namespace zqv::hoja {

enum class FallaLibro {
  Ninguna,
  NoAbre,     // the file cannot be read
  NoEsZip,    // not a ZIP archive at all
  NoEsLibro,  // an archive, but not a workbook
  Danado,     // a workbook whose parts are damaged
  Excede,     // an archive that would unpack to more than any workbook (the text says how much)
};

// What a cell holds, as the workbook stores it.
enum class TipoCelda {
  Vacia,
  Texto,
  Numero,
  Fecha,        // a number shown with a date format
  Logico,       // TRUE or FALSE
  Error,        // an error value such as "#DIV/0!"
  SinCalcular,  // a formula whose value was never stored: nothing calculated it
};

class LibroXlsx {
 public:
  // A workbook with the given sheets, each empty, with a plain style (0), a bold heading style
  // with a grey fill and thin borders (1), and a bordered data style (2).
  static LibroXlsx Nuevo(const std::vector<QString>& hojas);

  // Told now and then how much of a workbook has been read, from 0 to 100, each value at most
  // once and rising, so that a window can show a long reading advance.
  using Avance = std::function<void(int porcentaje)>;

  // Reads the workbook at `ruta`. On failure returns nothing and says why in `falla` and, in the
  // program's words, in `error`.
  static std::optional<LibroXlsx> Abre(const QString& ruta, FallaLibro* falla, QString* error,
                                       const Avance& avance = {});
  static std::optional<LibroXlsx> Abre_Datos(const QByteArray& datos, FallaLibro* falla, QString* error);

  // The worksheets, in workbook order; chart and other sheets without cells are not counted.
  int Hojas() const { return int(hojas_.size()); }
  QString Nombre_Hoja(int hoja) const;

  // The cell's value as text (rows and columns count from 1): shared and inline strings as they
  // are, numbers in their shortest form with "." as decimal point ("12.5", "300"), dates as
  // dd/mm/yyyy, booleans as "VERDADERO"/"FALSO", a formula by its cached value, error values by
  // their code. An empty or absent cell, and a formula without a stored value, give the empty
  // text; Tipo_Celda tells them apart.
  QString Celda(int hoja, int fila, int columna) const;
  TipoCelda Tipo_Celda(int hoja, int fila, int columna) const;
  // The value of a cell of kind Numero as the workbook stores it, so that a reader can write it
  // in its own form; nothing for any other cell.
  std::optional<double> Numero(int hoja, int fila, int columna) const;
  // The last row and column holding any cell (0 for an empty sheet).
  int Ultima_Fila(int hoja) const;
  int Ultima_Columna(int hoja) const;

  // Writes a cell: text as an inline string, a number as a number; the cell keeps the style it
  // had (or takes `estilo` when it is new and `estilo` is not negative).
  void Fija_Texto(int hoja, int fila, int columna, const QString& texto, int estilo = -1);
  void Fija_Numero(int hoja, int fila, int columna, double valor, int estilo = -1);
  void Fija_Ancho_Columna(int hoja, int columna, double ancho);

  // The workbook as a file's bytes; empty only when the archive could not be made.
  QByteArray Datos() const;
  bool Guarda(const QString& ruta, QString* error) const;
  static inline const QString kNoSeFormo = QStringLiteral("No se pudo formar el libro de Excel.");

  // "A", "Z", "AA" … for 1, 26, 27 …; and back (0 when the text is no column).
  static QString Letras_Columna(int columna);
  static int Numero_Columna(const QString& letras);

 private:
  struct Valor {
    enum Tipo { Texto, Numero } tipo = Texto;
    QString texto;
    double numero = 0;
    int estilo = -1;
  };
  struct Hoja {
    QString nombre;
    QString parte;  // path of its part inside the archive
    struct Leida {
      QString texto;
      TipoCelda tipo = TipoCelda::Texto;
      double numero = 0;  // of a Numero cell
    };
    std::map<std::pair<int, int>, Leida> leidas;  // (row, column) → value as text, and its kind
    std::map<std::pair<int, int>, Valor> escritas;
    std::map<int, double> anchos;
  };

  using AbreZip = std::function<std::unique_ptr<sys::LectorZip>(sys::FallaZip*, QString*)>;
  // The workbook in the archive that `abre` opens, when `inicio` (its first bytes) looks like one.
  static std::optional<LibroXlsx> Desde_Zip(const QByteArray& inicio, const AbreZip& abre, FallaLibro* falla,
                                            QString* error, const Avance& avance = {});
  bool Carga(FallaLibro* falla, QString* error, const Avance& avance);
  QByteArray Hoja_Reescrita(const Hoja& hoja, const QByteArray& xml) const;
  const QByteArray* Parte(const QString& nombre) const;

  std::vector<sys::EntradaZip> partes_;
  std::vector<Hoja> hojas_;
};

}  // namespace zqv::hoja
