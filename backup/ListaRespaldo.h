#pragma once
// The report tables a backup carries, in the order every backup file lists them: parent rows (a
// diagram, an input, a waste, a transfer) come before the rows that hang on them, so a restore can
// replay the file from top to bottom.
#include <QString>
#include <QStringList>
#include <vector>

namespace zqv::backup {

// When an entry is written.
enum class CondicionRespaldo {
  Siempre,
  SeccionesIyII,  // state edition off, or the report holds an environmental licence
  Federal,        // jurisdiction other than "E"
  Estatal,        // jurisdiction "E" in the state edition
};

struct EntradaRespaldo {
  int numero = 0;
  QString tabla;
  QString campoClave;
  // The year column of the tables selected by the NRA and the report year instead of by the
  // system key; empty for the others.
  QString campoAnio;
  // Columns in their order, joined by ","; empty for all the table's columns.
  QString columnas;
  // Block title; empty for a block of insert lines only.
  QString titulo;
  // Shown in the details before the entry when the entry opens a section.
  QString aviso;
  // A fixed extra condition of the query (never holds outside values).
  QString filtro;
  CondicionRespaldo condicion = CondicionRespaldo::Siempre;

  bool PorNra() const { return !campoAnio.isEmpty(); }
};

// The whole list, with the variants of the state edition (`estatal`) or of the federal one.
std::vector<EntradaRespaldo> Lista_Respaldo(bool estatal);

// The report's position on the three conditions.
struct CondicionesReporte {
  bool estatal = false;       // gsJurisdiccion "E" and gbEdicionEstatal
  bool federal = true;        // gsJurisdiccion not "E"
  bool seccionesIyII = true;  // gbEdicionEstatal false, or Tiene_Licencia_Ambiental
};

bool Aplica(CondicionRespaldo condicion, const CondicionesReporte& reporte);

// A column that names the report its row belongs to: the system key, the establishment's NRA or
// the report year. Every row of a backup agrees with its header on them. Columns that hold other
// parties' numbers (the generator a waste handler serves, whoever contaminated a treated soil,
// the establishment's number in the other register, its previous NRA) are not among them.
struct ColumnaReporte {
  enum Clase { Clave, Nra, Anio };
  QString nombre;
  Clase clase;
  bool obligatoria;  // a row without a value there belongs to no report
};
// The report columns of the entry's table among `columnas` (a row's column list; names compared
// without regard to case), and the required ones that the list lacks.
std::vector<ColumnaReporte> Columnas_De_Reporte(const EntradaRespaldo& entrada, const QStringList& columnas);

}  // namespace zqv::backup
