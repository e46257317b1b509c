/*
 * Stores and reads a report's reasons for changes, and packs the ticked justification codes and
 * their free text into a single cell. The name is only checked and shown: the writer stores the
 * CAS number and the reader finds the name again in the catalogue. Arma_Claves_Justificacion and
 * Lee_Claves_Celda are the two ends of one text format, so a change to its separators has to be
 * made in both.
 */
#include "sections/sec5/datos/Tabla56.h"

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec5 {

namespace {

using core::Recortado_O_Nulo;

}  // namespace

// Cells are trimmed first, so one holding only blanks counts as unfilled. It would be stored as
// Null otherwise, since the writer trims too.
std::vector<int> Celdas_Vacias56(const Renglon56& r) {
  std::vector<int> vacias;
  for (int c = kCol56Nombre; c <= kCol56Programa; ++c)
    if (core::Celda(r, c).trimmed().isEmpty()) vacias.push_back(c);
  return vacias;
}

// Every row is compared with all the others, and the search stops at its first match, so each
// repeated row is listed once, in ascending order. The names "A", "b", "a" give {0, 2}.
std::vector<int> Renglones_Nombre_Repetido56(const std::vector<Renglon56>& renglones) {
  std::vector<int> repetidos;
  for (size_t j = 0; j < renglones.size(); ++j) {
    const QString nombre = core::Celda(renglones[j], kCol56Nombre).toUpper();
    for (size_t i = 0; i < renglones.size(); ++i) {
      if (i != j && core::Celda(renglones[i], kCol56Nombre).toUpper() == nombre) {
        repetidos.push_back(static_cast<int>(j));
        break;
      }
    }
  }
  return repetidos;
}

void Guarda_Razones(db::Database& base, const QString& clave, const std::vector<Renglon56>& renglones) {
  db::Transaccion transaccion(base);
  // The old rows go first, inside the transaction, so they come back if a later insert fails.
  base.Execute(QStringLiteral("DELETE FROM RAZEMITRA WHERE rzem_clve_sis = ?"), {clave}, db::dbFailOnError);
  db::Statement alta = base.Prepare(QStringLiteral(
      "INSERT INTO RAZEMITRA (rzem_clve_sis, rzem_cas, rzem_just, rzem_pmsq, rzem_com) VALUES (?, ?, ?, ?, ?)"));
  for (const Renglon56& r : renglones) {
    // Only the comments can be missing in a row that passes this test.
    if (!Celdas_Vacias56(r).empty()) continue;
    alta.Execute({clave, Recortado_O_Nulo(core::Celda(r, kCol56Cas)),
                  Recortado_O_Nulo(core::Celda(r, kCol56Just)),
                  Recortado_O_Nulo(core::Celda(r, kCol56Programa)),
                  Recortado_O_Nulo(core::Celda(r, kCol56Comentarios))});
  }
  transaccion.Commit();
}

std::vector<Renglon56> Lee_Razones(db::Database& base, const QString& clave) {
  std::vector<Renglon56> renglones;
  // The rows carry no number of their own, so rowid gives back the order of insertion. The name
  // comes from a subquery with LIMIT 1, not a join: a CAS missing from the catalogue still yields
  // its row, and one listed twice does not double it.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT r.rzem_cas, (SELECT s.ctsu_nsdc FROM CATSUS s WHERE s.ctsu_cas = r.rzem_cas LIMIT 1), "
                     "r.rzem_just, r.rzem_pmsq, r.rzem_com FROM RAZEMITRA r WHERE r.rzem_clve_sis = ? ORDER BY r.rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon56 r(kColumnas56);
    r[kCol56Cas] = core::Texto_Campo(rs.Fields(0).Value());
    r[kCol56Nombre] = core::Texto_Campo(rs.Fields(1).Value());
    r[kCol56Just] = core::Texto_Campo(rs.Fields(2).Value());
    r[kCol56Programa] = core::Texto_Campo(rs.Fields(3).Value());
    r[kCol56Comentarios] = core::Texto_Campo(rs.Fields(4).Value());
    renglones.push_back(std::move(r));
  }
  rs.Close();
  return renglones;
}

// An entry without a blank is taken whole as the code.
QString Clave_Entrada_Justificacion(const QString& entrada) {
  const int blanco = entrada.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? entrada : entrada.left(blanco)).trimmed();
}

QString Arma_Claves_Justificacion(const QStringList& claves_marcadas, const QString& texto_otro) {
  QStringList piezas;
  for (const QString& c : claves_marcadas) {
    // Returns wherever the code stands in the list, dropping the codes collected so far and the
    // free text.
    if (c == kJustNoSignificativo || c == kJustNoAplica) return c;
    if (c != kJustOtro) piezas << c;
  }
  QString celda = piezas.join(QLatin1Char(','));
  const QString texto = texto_otro.trimmed();
  // With codes X1 and X2 and the text " abc " the cell reads "X1,X2,O:abc". With no other code it
  // begins with the comma, and the reader skips the empty piece before it.
  if (!texto.isEmpty()) celda += QStringLiteral(",O:") + texto;
  return celda;
}

// The cell "X1, X2,O:abc" gives the codes X1, X2 and O and the text "abc".
LecturaJustificacion Lee_Claves_Celda(const QString& celda) {
  LecturaJustificacion lectura;
  for (const QString& bruta : celda.split(QLatin1Char(','))) {
    const QString pieza = bruta.trimmed();
    const int dos_puntos = pieza.indexOf(QLatin1Char(':'));
    if (dos_puntos < 0) {
      // An empty cell splits into one empty piece, so this test keeps both results empty for it.
      if (!pieza.isEmpty()) lectura.claves << pieza;
      continue;
    }
    const QString codigo = pieza.left(dos_puntos).trimmed();
    if (!codigo.isEmpty()) lectura.claves << codigo;
    // Only the first colon separates, so "O:a:b" gives the text "a:b".
    lectura.texto = pieza.mid(dos_puntos + 1).trimmed();
  }
  return lectura;
}

}  // namespace zqv::sec5
