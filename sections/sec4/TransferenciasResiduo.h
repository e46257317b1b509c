#pragma once
// The transfers of one hazardous waste, without a window: how a transfer row of the pop-up grid
// is read from TRANREPE with its yearly quantities from ANIOGEN, how the grid's composite cells
// are taken apart again, and how a save or a delete writes them.
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

namespace zqv::db {
class Database;
}

namespace zqv::sec4 {

// The grid's columns 0 to 8; columns 2 to 8 hold the composite texts (2 quantities, 3 units,
// 4 years, 5 transporter, 6 collection centre, 7 second transporter, 8 service company).
using CeldasTransferencia = std::array<QString, 9>;

struct Transferencia {
  int numero = 0;
  CeldasTransferencia celdas;
};

// The waste's caption ("CODE: description"), nullopt when the waste is not stored or has no text.
std::optional<QString> Texto_Residuo_Guardado(db::Database& base, const QString& reporte, int residuo);

// The stored transfers of the waste in number order, their cells composed as the grid shows them.
QList<Transferencia> Lee_Transferencias(db::Database& base, const QString& reporte, int residuo);

// One year of a transfer as the three cells give it, paired by piece number.
struct EntradaAnio {
  int numero = 0;
  QString cantidad;  // normalised number
  QString unidad;    // abbreviation
  int anio = 0;
};

// A cell whose pieces cannot be read as yearly entries.
class PiezasInvalidas : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EntradasAnio {
  // Largest number of pieces of the three cells; 0 means the cells hold no piece at all.
  int piezas = 0;
  // The numbers whose quantity, unit and year are all present, in increasing order.
  QList<EntradaAnio> completas;
};
// Throws PiezasInvalidas for a piece numbered outside 1 to 17, ErrorSistema 13 for a quantity
// or a year that is no number, and ErrorSistema 6 for a year too large to be stored.
EntradasAnio Entradas_Anio(const QString& cantidades, const QString& unidades, const QString& anios);

// The waste the transfers hang on is no longer stored.
class ResiduoInexistente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the given complete rows in one transaction: each transfer is updated or added by its
// number (an emptied cell, the optional ones too, is stored empty), and its yearly quantities are kept by
// mark and sweep, so years no longer in its cells, or with a unit the catalogue does not know,
// are removed. Any failure leaves the database as it was and passes on; a waste that is no
// longer stored raises ResiduoInexistente before anything is written.
void Guarda_Transferencias(db::Database& base, const QString& reporte, int residuo,
                           const QList<Transferencia>& renglones);

// Deletes one transfer with its yearly quantities, in one transaction.
void Elimina_Transferencia(db::Database& base, const QString& reporte, int residuo, int numero);

}  // namespace zqv::sec4
