/*
 * Reviews the waste data of imported rows on a separate key grid and carries the outcome back to
 * the final grid. Construye_Claves derives the key rows, the four checks rewrite and judge their
 * cells, and Copia_Claves_A_Final returns them, so the two grids must keep the same row order in
 * between. The checks also change cells when only marking, which means a second pass judges the
 * rewritten text. Completeness is then judged on the final grid, where each waste column stands
 * one place further right than in the key grid.
 */
#include "sections/sec4/empresas43/RevisionClaves.h"

#include <functional>

#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/empresas43/LecturaImportacion.h"

namespace zqv::empresas43 {

namespace {

// The catalogue's row for the code, compared by the catalogue's own text collation (which
// ignores letter case); the code is always bound.
bool Busca_Catalogo(db::Database& base, const QString& sql, const QString& codigo, QString* valor = nullptr) {
  db::Recordset rs = base.OpenRecordset(sql, {codigo}, db::dbOpenSnapshot);
  if (rs.Eof()) return false;
  if (valor) *valor = rs.Fields(0).Value().toString();
  return true;
}

// Six consecutive cells are the marks: they start at column 4 in the key grid and at column 5 in
// the final grid, hence the parameter. Any text counts as a mark, not just "X".
bool Hay_Marcas(const QStringList& fila, int desde) {
  for (int c = desde; c < desde + 6; ++c)
    if (!Celda(fila, c).isEmpty()) return true;
  return false;
}

void Marca_Claves_Del_Residuo(QStringList& fila, int r, bool normaMala, bool claveMala, bool cretibMalo,
                              bool limpia, QList<CeldaMarcada>& pintura) {
  // Clearing returns before the painting, so accepted marks keep their text here; only the marking
  // mode turns them into "X".
  if (limpia) {
    if (normaMala) Pon_Celda(fila, 3, QString());
    if (claveMala) Pon_Celda(fila, 10, QString());
    if (cretibMalo)
      for (int c = 4; c <= 9; ++c) Pon_Celda(fila, c, QString());
    return;
  }
  pintura << CeldaMarcada{r, 3, normaMala ? Marca::ErrorResiduo : Marca::Valida};
  pintura << CeldaMarcada{r, 10, claveMala ? Marca::ErrorResiduo : Marca::Valida};
  for (int c = 4; c <= 9; ++c) {
    if (!Celda(fila, c).isEmpty()) Pon_Celda(fila, c, QStringLiteral("X"));
    pintura << CeldaMarcada{r, c, cretibMalo ? Marca::ErrorResiduo : Marca::Valida};
  }
}

// Takes its argument by value because remove() edits the string in place.
QString Sin_Blancos(QString t) { return t.remove(QLatin1Char(' ')); }

// Every row's cell of column `col` rewritten by `normaliza`; a cell that `valida` refuses is
// emptied when cleaning, or marked with `marca` when only checking.
QList<CeldaMarcada> Revisa_Columna(Tabla& claves, int col,
                                   const std::function<QString(const QString&)>& normaliza, Marca marca,
                                   bool limpia, const std::function<bool(const QString&)>& valida) {
  QList<CeldaMarcada> pintura;
  for (int r = 0; r < claves.size(); ++r) {
    const QString valor = normaliza(Celda(claves[r], col));
    // Stored before the verdict, so even a refused cell keeps its normalized text when only
    // marking. Accepted cells get no paint.
    Pon_Celda(claves[r], col, valor);
    if (valida(valor)) continue;
    if (limpia)
      Pon_Celda(claves[r], col, QString());
    else
      pintura << CeldaMarcada{r, col, marca};
  }
  return pintura;
}

}  // namespace

// With a tag other than the two known ones, column 2 stays empty. The shift by one means, for
// example, that the waste code in final column 11 lands in key column 10.
Tabla Construye_Claves(const Tabla& final, const QString& tag) {
  Tabla claves;
  for (int r = 0; r < final.size(); ++r) {
    QStringList fila(kColumnasClaves);
    fila[0] = QString::number(r + 1);
    fila[1] = Celda(final[r], 0);
    if (tag == kPorRegistro)
      fila[2] = Celda(final[r], 1);
    else if (tag == kPorRazonSocial)
      fila[2] = Celda(final[r], 3);
    for (int c = 3; c <= 13; ++c) fila[c] = Celda(final[r], c + 1);
    claves << fila;
  }
  return claves;
}

// The company key in column 2 is not copied back. Column 14, filled by the treatment check,
// reaches final column 15 only through this copy.
void Copia_Claves_A_Final(const Tabla& claves, Tabla& final) {
  for (int r = 0; r < claves.size() && r < final.size(); ++r)
    for (int c = 3; c <= 14; ++c) Pon_Celda(final[r], c + 1, Celda(claves[r], c));
}

QList<CeldaMarcada> Verifica_Claves_Del_Residuo(db::Database& base, Tabla& claves, bool limpia) {
  const QString sqlNorma = QStringLiteral("SELECT ctne_clve FROM CATN5293 WHERE ctne_clve = ?");
  const QString sqlClave = QStringLiteral("SELECT ctdres_clave FROM CATIDRES WHERE ctdres_clave = ?");
  QList<CeldaMarcada> pintura;
  for (int r = 0; r < claves.size(); ++r) {
    QStringList& fila = claves[r];
    Pon_Celda(fila, 3, Suprime_Caracteres_y_Espacios(Celda(fila, 3)));
    const QString norma = Celda(fila, 3);
    const bool marcas = Hay_Marcas(fila, 4);
    const QString clave = Extrae_Clave(Celda(fila, 10));
    // Without a norm key the extracted code decides: " ABC" begins with a blank, yields an empty
    // code and counts as no waste. With a norm key, any text in the cell counts as one.
    const bool claveVacia = norma.isEmpty() ? clave.isEmpty() : Celda(fila, 10).isEmpty();
    bool claveListada = false;
    if (!claveVacia) {
      claveListada = Busca_Catalogo(base, sqlClave, clave);
      // An unknown waste becomes an "other" waste; the next check reads the code "O".
      if (!claveListada) Pon_Celda(fila, 10, QStringLiteral("O:") + Celda(fila, 10));
    }
    bool normaMala, claveMala, cretibMalo;
    if (norma.isEmpty()) {
      // With no norm key the waste code must identify the waste, so a row lacking both is faulty
      // in both cells, and the marks are required.
      normaMala = claveVacia;
      claveMala = claveVacia || !claveListada;
      cretibMalo = !marcas;
    } else if (Busca_Catalogo(base, sqlNorma, norma)) {
      normaMala = false;
      // A listed norm key is enough by itself: the waste code may be empty, and marks are required
      // only when there is one. A code that is present must still be listed.
      claveMala = !claveVacia && !claveListada;
      cretibMalo = !claveVacia && !marcas;
    } else {
      // An unlisted norm key identifies nothing, so the code and the marks are required as if
      // there were none.
      normaMala = true;
      claveMala = claveVacia || !claveListada;
      cretibMalo = !marcas;
    }
    Marca_Claves_Del_Residuo(fila, r, normaMala, claveMala, cretibMalo, limpia, pintura);
  }
  return pintura;
}

// Blanks are removed inside the number too: "1 2" is read as 12 and refused for being above 3.
QList<CeldaMarcada> Verifica_Claves_De_Unidad(Tabla& claves, bool limpia) {
  return Revisa_Columna(claves, 12, Sin_Blancos, Marca::ErrorUnidad, limpia, [](const QString& unidad) {
    const core::NumeroLeido n = core::Lee_Numero(unidad);
    return n.Es_Valido() && n.valor > 0 && n.valor <= 3;
  });
}

QList<CeldaMarcada> Verifica_Valores_Numericos(Tabla& claves, bool limpia) {
  return Revisa_Columna(
      claves, 11, Suprime_Caracteres_y_Espacios, Marca::ErrorCantidad, limpia,
      // Read as the save will read it: a quantity the review passes is never refused by the save.
      [](const QString& cantidad) { return core::Lee_Numero(cantidad).Es_Valido(); });
}

QList<CeldaMarcada> Verifica_Claves_De_Tratamiento(db::Database& base, Tabla& claves, bool limpia) {
  const QString sql = QStringLiteral("SELECT ctmd_cate FROM CATMTD WHERE ctmd_clve = ?");
  QList<CeldaMarcada> pintura;
  for (int r = 0; r < claves.size(); ++r) {
    QStringList& fila = claves[r];
    // This cleaner keeps the colon, which Extrae_Clave needs: "r1: reuso" becomes "R1: REUSO" and
    // gives the code "R1".
    Pon_Celda(fila, 13, Caracteres_No_Deseados(Celda(fila, 13)));
    QString codigo = Extrae_Clave(Celda(fila, 13));
    if (codigo.isEmpty()) {
      pintura << CeldaMarcada{r, 13, Marca::ErrorTratamiento};
      continue;
    }
    if (codigo.contains(QLatin1Char(':'))) codigo = codigo.section(QLatin1Char(':'), 0, 0).trimmed();
    QString categoria;
    if (!Busca_Catalogo(base, sql, codigo, &categoria)) {
      pintura << CeldaMarcada{r, 13, Marca::ErrorTratamiento};
      // An unlisted treatment counts as another treatment; the next check reads "OMT1".
      Pon_Celda(fila, 13, QStringLiteral("OMT1:") + Celda(fila, 13));
      Pon_Celda(fila, 14, QStringLiteral("Tratamiento"));
      if (limpia) Pon_Celda(fila, 13, QString());
      continue;
    }
    // The "other" categories are stored under their general name; every other category goes into
    // column 14 as the catalogue has it.
    if (categoria == QLatin1String("Otros tratamientos") || categoria == QLatin1String("Otros tratamiento"))
      categoria = QStringLiteral("Tratamiento");
    else if (categoria == QString::fromUtf8("Otros recuperación"))
      categoria = QStringLiteral("Reciclado");
    Pon_Celda(fila, 14, categoria);
    pintura << CeldaMarcada{r, 13, Marca::Valida};
  }
  return pintura;
}

// The cells carry row 0 as a placeholder, which the caller replaces with the real row.
QList<CeldaMarcada> Faltantes_Renglon(const QStringList& fila, const QString& tag) {
  QList<CeldaMarcada> faltan;
  auto vacia = [&](int c) { return Celda(fila, c).isEmpty(); };
  auto sinMarcas = [&] { return !Hay_Marcas(fila, 5); };
  if ((tag == kPorRegistro && vacia(1)) || (tag == kPorRazonSocial && vacia(3)))
    faltan << CeldaMarcada{0, 1, Marca::ErrorResiduo};
  // Taken together, this test and the one on column 11 ask for two of three things: norm key,
  // waste code, marks. A code alone flags columns 4 to 10, a norm key alone flags column 11, and a
  // norm key with a code passes without marks.
  if (vacia(4) && (vacia(11) || sinMarcas())) {
    faltan << CeldaMarcada{0, 4, Marca::ErrorResiduo};
    for (int c = 5; c <= 10; ++c) faltan << CeldaMarcada{0, c, Marca::ErrorResiduo};
  }
  if (vacia(11) && (vacia(4) || sinMarcas())) faltan << CeldaMarcada{0, 11, Marca::ErrorResiduo};
  for (int c = 12; c <= 15; ++c)
    if (vacia(c)) faltan << CeldaMarcada{0, c, Marca::ErrorResiduo};
  return faltan;
}

QList<CeldaMarcada> Elimina_Renglones_Incompletos(Tabla& final, const QString& tag, bool elimina,
                                                  QList<int>* quitadas) {
  QList<CeldaMarcada> pintura;
  // Counts positions before any removal and advances on every turn, while r stays put after one.
  // If rows 0 and 1 of three are incomplete, both are removed at r = 0 but reported as 0 and 1.
  int original = 0;
  for (int r = 0; r < final.size(); ++original) {
    QList<CeldaMarcada> faltan = Faltantes_Renglon(final[r], tag);
    if (!elimina) {
      for (CeldaMarcada& m : faltan) pintura << CeldaMarcada{r, m.col, m.marca};
      ++r;
      continue;
    }
    if (faltan.isEmpty()) {
      ++r;
      continue;
    }
    // The last row is blanked, its number included, so the grid never loses its only row. It is
    // not reported in quitadas because its position still exists.
    if (final.size() == 1) {
      for (QString& celda : final[r]) celda.clear();
      break;
    }
    final.removeAt(r);
    if (quitadas) *quitadas << original;
  }
  return pintura;
}

}  // namespace zqv::empresas43
