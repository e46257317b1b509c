/*
 * Turns the modality sheets into review rows of 25 texts and those rows into table 4.3. The stages
 * share the row vector and the set of refused cells: Lee_Libro_43 fills both, Valida_Filas_43
 * rewrites the texts in canonical form and counts errors, the two temporal functions carry them
 * between sessions, and Escribe_Tabla43_Importada splits the canonical texts into database columns
 * and sheet cells. Refused cells are keyed by row position, so removing or reordering rows means
 * adjusting the set as well. The final write does not test the rows again, so validation has to
 * come first.
 */
#include "sections/sec4/tabla43/ImportacionTabla43.h"

#include <QSet>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/hoja/LibroXlsx.h"
#include "sections/sec4/tabla43/LibroTabla43.h"

namespace zqv::sec4::libro43 {

namespace {

// Waste keys that must carry a description. Valida_Clave_Residuo demands the text and
// Partes_Residuo splits it off for its own database column, so both work from this one list.
const QStringList kResiduosConDescripcion{QStringLiteral("O"), QStringLiteral("O4"), QStringLiteral("B3"),
                                          QStringLiteral("L7"), QStringLiteral("SO4")};
// Management keys whose item must carry a description. Unlike a waste description, it stays inside
// the list cell and is stored in the same column as its key.
const QStringList kModalidadesConDescripcion{QStringLiteral("OMT1"), QStringLiteral("CP3"), QStringLiteral("OR1"),
                                             QStringLiteral("RE3"),  QStringLiteral("RE4"), QStringLiteral("RM7"),
                                             QStringLiteral("RS5")};

// The table and column names go into the SQL text because a placeholder can stand only for a
// value; the callers here pass literals. The key, which comes from a cell, is bound.
bool Existe(db::Database& base, const QString& tabla, const QString& columna, const QString& clave) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabla, columna), {clave}, db::dbOpenSnapshot);
  return !rs.Eof();
}

// The description part cleaned as the stored form needs it: no apostrophes, trimmed, no quotes.
QString Descripcion_Limpia(const QString& parte) {
  QString d = core::Quita_Apostrofos(parte, 1).trimmed();
  // Quotes delimit the description in the canonical form, so one left inside would end it early in
  // Partes_Residuo. Removing them also lets a cell be validated again: O4:"lodo" yields lodo,
  // which is wrapped once more into the same text.
  d.remove(u'"');
  return d;
}

QString Con_Descripcion(const QString& clave, const QString& descripcion) {
  return clave + QStringLiteral(":\"") + descripcion + u'"';
}

using core::Nulo_Si_Vacio;

// Where the final write stores each review column, and the description of a waste key apart.
struct Destino43 {
  // Index into a FilaImportada, not a column of the worksheet.
  int columna;
  const char* tabla;
  const char* campo;
};
// The marks, the quantity and the unit are absent because validation replaces whatever it accepts
// there with its own short texts. Their width stays 0, which Excede takes as no limit.
constexpr Destino43 kDestinos43[] = {
    {2, "EMPMANRP", "empr_moma"},      {3, "EMPMANRP", "empr_naut"},     {4, "MANRP", "manr_nrg"},
    {5, "MANRP", "manr_nra"},          {6, "MANRP", "manr_rupa"},        {7, "MANRP", "manr_id_rp"},
    {18, "MANRP", "manr_nom_tran"},    {19, "MANRP", "manr_naut_tran"},  {20, "MANRP", "manr_moda"},
    {23, "MANRP", "manr_nom_defi"},    {24, "MANRP", "manr_naut_defi"},
};

// The sizes the database file declares for the text columns the review columns go to (0: no
// limit), and the size of the waste key's description.
struct Anchos43 {
  std::array<int, kColumnasImportacion> columna{};
  int descripcionResiduo = 0;
};

// Valida_Filas_43 calls this once, before its row loop, so that the sizes are not looked up again
// for each cell.
Anchos43 Lee_Anchos_43(db::Database& base) {
  Anchos43 a;
  for (const Destino43& d : kDestinos43)
    a.columna[size_t(d.columna)] =
        core::Largo_Campo(base, QString::fromLatin1(d.tabla), QString::fromLatin1(d.campo));
  a.descripcionResiduo = core::Largo_Campo(base, QStringLiteral("MANRP"), QStringLiteral("manr_otro_res"));
  return a;
}

// Characters as the database counts them: a surrogate pair is one.
bool Excede(const QString& texto, int ancho) { return ancho > 0 && texto.toUcs4().size() > ancho; }

// The key and the description that the final write stores apart from a canonical waste cell.
std::pair<QString, QString> Partes_Residuo(const QString& residuo) {
  // O4:"lodo" gives the pair O4 and lodo; a key outside kResiduosConDescripcion gives an empty
  // second part, whatever follows its colon.
  const qsizetype dosPuntos = residuo.indexOf(u':');
  const QString clave = (dosPuntos < 0 ? residuo : residuo.left(dosPuntos)).trimmed();
  QString otro;
  if (kResiduosConDescripcion.contains(clave)) {
    // With no opening quote both positions are -1, and with no closing one b is -1, so b > a holds
    // only for a complete pair of quotes.
    const qsizetype a = residuo.indexOf(u'"'), b = a < 0 ? -1 : residuo.indexOf(u'"', a + 1);
    if (b > a) otro = residuo.mid(a + 1, b - a - 1).trimmed();
  }
  return {clave, otro};
}

}  // namespace

LecturaLibro Lee_Libro_43(const QString& ruta, std::vector<FilaImportada>* filas, QString* detalle,
                          CeldasRechazadas* rechazadas, const std::function<void(int)>& avance) {
  filas->clear();
  if (rechazadas) rechazadas->clear();
  hoja::FallaLibro falla = hoja::FallaLibro::Ninguna;
  const auto libro = hoja::LibroXlsx::Abre(ruta, &falla, detalle, avance);
  if (!libro) {
    if (falla == hoja::FallaLibro::NoAbre) return LecturaLibro::Fallo;
    return falla == hoja::FallaLibro::Excede ? LecturaLibro::Excede : LecturaLibro::NoReconocido;
  }
  if (libro->Hojas() < int(kHojasTabla43.size())) return LecturaLibro::PocasHojas;
  std::array<int, kHojasTabla43.size()> hojas{};
  if (!Hojas_Modalidad_43(*libro, &hojas, detalle)) return LecturaLibro::SinHojasModalidad;

  // An error value stops the reading: nothing the workbook computed from it can be trusted.
  auto conError = [&](int s, int r, int c) {
    if (libro->Tipo_Celda(s, r, c) != hoja::TipoCelda::Error) return false;
    if (detalle)
      *detalle = QStringLiteral("La celda %1%2 de la hoja \"%3\" tiene el valor de error %4. Corríjala en el libro "
                                "y vuelva a importarlo.")
                     .arg(hoja::LibroXlsx::Letras_Columna(c))
                     .arg(r)
                     .arg(libro->Nombre_Hoja(s), libro->Celda(s, r, c));
    // Rows of earlier sheets may already be in the vector; clearing both outputs keeps a failed
    // reading from handing back part of a workbook.
    filas->clear();
    if (rechazadas) rechazadas->clear();
    return true;
  };
  // A number cell is shown as every grid shows a number, in plain figures ("0.00001", never
  // "1e-05"), so that the quantity reads as the one a user would type.
  auto texto = [&](int s, int r, int c) {
    const std::optional<double> n = libro->Numero(s, r, c);
    return n ? core::Texto_Numero(*n) : libro->Celda(s, r, c).trimmed();
  };
  // Tells the kinds of cell that no review column takes. `marca` lets a logical value through,
  // because the row loop turns it into a mark itself.
  auto rechazada = [&](int s, int r, int c, bool marca) {
    const hoja::TipoCelda t = libro->Tipo_Celda(s, r, c);
    return t == hoja::TipoCelda::Fecha || t == hoja::TipoCelda::SinCalcular ||
           (t == hoja::TipoCelda::Logico && !marca);
  };

  int n = 0;
  for (int m = 0; m < int(kHojasTabla43.size()); ++m) {
    const HojaTabla43& hoja = kHojasTabla43[size_t(m)];
    const int s = hojas[size_t(m)];
    if (conError(s, kFilaAutorizacion43, 2)) return LecturaLibro::ValorError;
    QString autorizacion = texto(s, kFilaAutorizacion43, 2);
    // A 0 in the authorisation cell counts as no number, so the sheet is skipped like one with the
    // cell empty.
    if (autorizacion == u"0") autorizacion.clear();
    const bool autorizacionRechazada = rechazada(s, kFilaAutorizacion43, 2, false);
    // A refused authorisation cell does not skip the sheet, even if its text is empty: its rows
    // are read and appear with column 3 refused instead of vanishing unnoticed.
    if (autorizacion.isEmpty() && !autorizacionRechazada) continue;
    // The review column of each sheet column.
    std::array<int, 23> columnaGrid{};
    // Inverts Columna_Hoja_43 for this sheet, so that a refusal found while walking the sheet's
    // columns can be recorded under its review column. A review column that the sheet lacks gives
    // 0 and is left out.
    for (int g = 4; g < kColumnasImportacion; ++g)
      if (const int c = Columna_Hoja_43(m, g); c > 0) columnaGrid[size_t(c)] = g;
    QSet<QString> vistas;
    const int ultima = libro->Ultima_Fila(s);
    for (int r = kPrimeraFilaDatos43; r <= ultima; ++r) {
      bool vacia = true;
      QStringList datos;
      std::vector<int> rechazos;
      for (int c = 1; c <= hoja.ultimaColumna; ++c) {
        if (conError(s, r, c)) return LecturaLibro::ValorError;
        const hoja::TipoCelda tipo = libro->Tipo_Celda(s, r, c);
        QString celda = texto(s, r, c);
        // An uncalculated formula keeps the row from counting as empty even when it has no text;
        // otherwise it could end the sheet and lose the rows below. Text in column 1 also keeps
        // the row alive.
        vacia = vacia && celda.isEmpty() && tipo != hoja::TipoCelda::SinCalcular;
        // Column 1 holds no data, so datos[0] is sheet column 2, which the index c - 2 below
        // relies on. Rows that differ only in column 1 therefore count as duplicates.
        if (c == 1) continue;
        const int g = columnaGrid[size_t(c)];
        const bool marca = g >= 8 && g <= 17;
        // A logical true becomes X and a false becomes empty text, so a false does not pass for a
        // mark in the validation, where any text counts as one.
        if (tipo == hoja::TipoCelda::Logico && marca)
          celda = celda == u"VERDADERO" ? QStringLiteral("X") : QString();
        else if (rechazada(s, r, c, marca))
          rechazos.push_back(g);
        datos << celda;
      }
      if (vacia) break;
      // Duplicates are dropped here, in memory: the user's workbook stays as it was.
      const QString clave = core::Clave_Celdas(datos);
      if (vistas.contains(clave)) continue;
      vistas.insert(clave);
      FilaImportada f;
      // The number advances only after the duplicate test, so the kept rows stay consecutive: five
      // rows with one repeated are numbered 1 to 4.
      f[0] = QString::number(++n);
      f[2] = QString::fromUtf8(hoja.modalidad);
      f[3] = autorizacion;
      for (int g = 4; g < kColumnasImportacion; ++g) {
        const int c = Columna_Hoja_43(m, g);
        // A review column without a sheet column stays empty, as the management modality does in
        // the sheets that have no column for it.
        if (c > 0) f[size_t(g)] = datos[c - 2];
      }
      if (rechazadas) {
        // The row is not in the vector yet, so its size is the index this row will get. These
        // inserts must stay before the push_back.
        if (autorizacionRechazada) rechazadas->insert({filas->size(), 3});
        for (int g : rechazos) rechazadas->insert({filas->size(), g});
      }
      filas->push_back(std::move(f));
    }
  }
  return LecturaLibro::Leido;
}

bool Lee_Cantidad_43(const QString& texto, double* valor) {
  // Read as a typed quantity cell reads it, so that the import takes no number that the table's
  // own cell would refuse (an exponent, "inf", a comma for the point, more than fifteen figures).
  const core::NumeroLeido n = core::Lee_Numero(texto);
  // Both bounds are exclusive: 0 fails, and so does 1e15 itself. On failure the caller receives 0,
  // not the number that was read.
  const bool ok = n.Es_Valido() && n.valor > 0 && n.valor < kCantidadMaxima43;
  if (valor) *valor = ok ? n.valor : 0;
  return ok;
}

bool Valida_Clave_Residuo(db::Database& base, QString& celda) {
  const qsizetype dosPuntos = celda.indexOf(u':');
  const QString clave = (dosPuntos < 0 ? celda : celda.left(dosPuntos)).trimmed().toUpper();
  // An unknown key leaves the cell as the user wrote it, ready to be corrected.
  if (!Existe(base, QStringLiteral("CATRP"), QStringLiteral("ctrp_id_rp"), clave)) return false;
  if (!kResiduosConDescripcion.contains(clave)) {
    // A key that takes no description loses whatever followed its colon; only the upper-case key
    // is kept.
    celda = clave;
    return true;
  }
  if (dosPuntos < 0) {
    // The cell is given the canonical shape although it fails, so that only the text between the
    // quotes is left to fill in: o4 becomes O4:"".
    celda = clave + QStringLiteral(":\"\"");
    return false;
  }
  const QString descripcion = Descripcion_Limpia(celda.mid(dosPuntos + 1));
  celda = Con_Descripcion(clave, descripcion);
  return !descripcion.isEmpty();
}

bool Valida_Modalidades_Manejo(db::Database& base, QString& celda) {
  // Kept apart because they have different effects: an unknown key blocks the rewriting of the
  // cell, while a missing description only makes the result false.
  bool todasExisten = true, completas = true;
  QStringList construidas;
  // The comma separates items wherever it stands, so a description cannot contain one: the part
  // after it would be looked up as a key.
  for (const QString& bruto : celda.split(u',')) {
    const QString item = bruto.trimmed();
    const qsizetype dosPuntos = item.indexOf(u':');
    const QString clave = (dosPuntos < 0 ? item : item.left(dosPuntos)).trimmed().toUpper();
    if (!Existe(base, QStringLiteral("CATPMANRP"), QStringLiteral("ctmd_clve"), clave)) {
      todasExisten = false;
      continue;
    }
    if (!kModalidadesConDescripcion.contains(clave)) {
      construidas << clave;
      continue;
    }
    const QString descripcion = dosPuntos < 0 ? QString() : Descripcion_Limpia(item.mid(dosPuntos + 1));
    construidas << Con_Descripcion(clave, descripcion);
    if (descripcion.isEmpty()) completas = false;
  }
  // The rebuilt list lacks the unknown items, so writing it back would silently drop them. With
  // RE3 in the catalogue, "re3: horno" becomes RE3:"horno"; add an item with an unknown key and
  // the whole cell stays as typed.
  if (todasExisten) celda = construidas.join(u',');
  return todasExisten && completas;
}

Validacion Valida_Filas_43(db::Database& base, std::vector<FilaImportada>& filas,
                           const CeldasRechazadas* rechazadas) {
  static const QStringList kModalidades{QStringLiteral("ACO"), QStringLiteral("RET"), QStringLiteral("COP"),
                                        QStringLiteral("DIF"), QStringLiteral("INC"), QStringLiteral("REC"),
                                        QStringLiteral("REU"), QStringLiteral("TRA")};
  const Anchos43 anchos = Lee_Anchos_43(base);
  Validacion v;
  v.marcadas.resize(filas.size());
  v.errores.resize(filas.size());
  for (size_t i = 0; i < filas.size(); ++i) {
    FilaImportada& f = filas[i];
    auto& marca = v.marcadas[i];
    marca.fill(false);
    int errores = 0;
    // Facts about groups of columns, gathered by the switch and judged once the whole row has been
    // seen.
    bool generador = false, marcas = false, nombreFinal = false, numeroFinal = false;
    auto falla = [&](int c) {
      marca[size_t(c)] = true;
      ++errores;
    };
    // Ascending order matters: column 20 looks at the modality in column 2, which must already be
    // trimmed by then.
    for (int c = 0; c < kColumnasImportacion; ++c) {
      QString& t = f[size_t(c)];
      t = core::Quita_Apostrofos(t.trimmed(), 1);
      // A refused cell skips its rule and sets no group flag. If column 4 is refused while 5 and 6
      // are empty, the row gets two errors: one for the cell and one for the missing generator.
      if (rechazadas && rechazadas->count({i, c})) {
        falla(c);
        continue;
      }
      switch (c) {
        case 2:
          if (!kModalidades.contains(t)) falla(c);
          break;
        case 3: case 18: case 19:
          if (t.isEmpty()) falla(c);
          break;
        case 4: case 5: case 6:
          generador = generador || !t.isEmpty();
          break;
        case 7:
          if (t.isEmpty() || !Valida_Clave_Residuo(base, t)) falla(c);
          break;
        case 17:
          if (!t.isEmpty()) t = QStringLiteral("X");
          break;
        case 20:
          // These two modalities take no management list, so any text is cleared instead of being
          // reported.
          if (f[2] == u"ACO" || f[2] == u"RET") t.clear();
          else if (t.isEmpty() || !Valida_Modalidades_Manejo(base, t)) falla(c);
          break;
        case 21: {
          // A quantity that reads is shown in plain figures, as the table's grid will show it.
          double cantidad = 0;
          if (!Lee_Cantidad_43(t, &cantidad)) falla(c);
          else t = core::Texto_Numero(cantidad);
          break;
        }
        case 22: {
          const QString u = t.toLower();
          const core::NumeroLeido n = core::Lee_Numero(t);
          const bool numero = n.Es_Valido();
          // The numbers 2 and 3 are also accepted, the same codes under which the final write
          // stores kg and ton.
          if (u == u"k" || u == u"kg" || u == u"kilos" || (numero && n.valor == 2)) t = QStringLiteral("kg");
          else if (u == u"t" || u == u"ton" || u == u"toneladas" || (numero && n.valor == 3)) t = QStringLiteral("ton");
          else falla(c);
          break;
        }
        case 23:
          nombreFinal = !t.isEmpty();
          break;
        case 24:
          numeroFinal = !t.isEmpty();
          break;
        default:
          // Any text counts as a hazard mark. Column 17, the mixture, has its own case because it
          // does not satisfy the demand for at least one mark in 8 to 16.
          if (c >= 8 && c <= 16 && !t.isEmpty()) {
            t = QStringLiteral("X");
            marcas = true;
          }
      }
      // A text longer than the column the final write stores it in is refused here, on its cell,
      // rather than by the database in the middle of the save.
      if (!marca[size_t(c)]) {
        bool largo = Excede(t, anchos.columna[size_t(c)]);
        // The waste cell is stored in two columns, so each part is measured against its own;
        // measuring the whole text would refuse valid descriptions.
        if (c == 7) {
          const auto [clave, otro] = Partes_Residuo(t);
          largo = Excede(clave, anchos.columna[7]) || Excede(otro, anchos.descripcionResiduo);
        }
        if (largo) falla(c);
      }
    }
    // At least one of the three generator identifiers is required. All three cells are painted,
    // but the row gains a single error, as with the two group rules below.
    if (!generador) {
      for (int c : {4, 5, 6}) marca[size_t(c)] = true;
      ++errores;
    }
    if (!marcas) {
      for (int c = 8; c <= 16; ++c) marca[size_t(c)] = true;
      ++errores;
    }
    // The final company is optional, but its name and number must be given together.
    if (nombreFinal != numeroFinal) {
      marca[23] = marca[24] = true;
      ++errores;
    }
    f[1] = QString::number(errores);
    v.errores[i] = errores;
    v.total += errores;
  }
  return v;
}

void Guarda_Temporal_43(db::Database& base, const QString& reporte, const std::vector<FilaImportada>& filas,
                        const CeldasRechazadas* rechazadas) {
  db::Transaccion transaccion(base);
  // Has to run before the INSERT is prepared, since that statement names manr_temp_rech.
  core::Crea_Columna_Rechazos_Temporal(base);
  base.Execute(QStringLiteral("DELETE FROM MANRP_TEMPORAL WHERE manr_temp_clve_sis = ?"), {reporte}, db::dbFailOnError);
  db::Statement inserta = base.Prepare(QStringLiteral(
      "INSERT INTO MANRP_TEMPORAL (manr_temp_clve_sis, manr_temp_id, manr_temp_moma, manr_temp_naut, "
      "manr_temp_nrg, manr_temp_nra, manr_temp_rupa, manr_temp_id_rp, manr_temp_c, manr_temp_r, manr_temp_e, "
      "manr_temp_t, manr_temp_te, manr_temp_th, manr_temp_tt, manr_temp_i, manr_temp_b, manr_temp_mezc, "
      "manr_temp_nom_tran, manr_temp_naut_tran, manr_temp_moda, manr_temp_cant, manr_temp_unid, "
      "manr_temp_nom_defi, manr_temp_naut_defi, manr_temp_rech) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaImportada& f = filas[i];
    QVariantList valores{reporte, f[0].trimmed().toLongLong()};
    // Column 1, the error count, is not stored: validation works it out again after the rows are
    // read back.
    for (int c = 2; c < kColumnasImportacion; ++c) valores << core::Quita_Apostrofos(f[size_t(c)], 1);
    QStringList columnas;
    if (rechazadas)
      for (auto r = rechazadas->lower_bound({i, 0}); r != rechazadas->end() && r->first == i; ++r)
        columnas << QString::number(r->second);
    valores << columnas.join(u',');
    inserta.Execute(valores);
  }
  transaccion.Commit();
}

std::vector<FilaImportada> Lee_Temporal_43(db::Database& base, const QString& reporte,
                                           CeldasRechazadas* rechazadas) {
  if (rechazadas) rechazadas->clear();
  core::Crea_Columna_Rechazos_Temporal(base);
  std::vector<FilaImportada> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT manr_temp_id, manr_temp_moma, manr_temp_naut, manr_temp_nrg, manr_temp_nra, "
          "manr_temp_rupa, manr_temp_id_rp, manr_temp_c, manr_temp_r, manr_temp_e, manr_temp_t, "
          "manr_temp_te, manr_temp_th, manr_temp_tt, manr_temp_i, manr_temp_b, manr_temp_mezc, "
          "manr_temp_nom_tran, manr_temp_naut_tran, manr_temp_moda, manr_temp_cant, manr_temp_unid, "
          "manr_temp_nom_defi, manr_temp_naut_defi, manr_temp_rech FROM MANRP_TEMPORAL "
          "WHERE manr_temp_clve_sis = ? ORDER BY manr_temp_id"),
      {reporte}, db::dbOpenSnapshot);
  while (!rs.Eof()) {
    FilaImportada f;
    f[0] = rs.Fields(0).Value().toString();
    // The query has no error count, so from column 2 on each field sits one place before its
    // review column: column 24 is field 23, and field 24 holds the refusals.
    for (int c = 2; c < kColumnasImportacion; ++c) f[size_t(c)] = rs.Fields(c - 1).Value().toString();
    if (rechazadas) {
      for (const QString& columna :
           rs.Fields(kColumnasImportacion - 1).Value().toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int c = columna.toInt(&ok);
        // Entries that are not a valid column number are skipped. The row index is the position
        // being filled now, so the refusals follow their row even if its position has changed
        // since it was saved.
        if (ok && c >= 0 && c < kColumnasImportacion) rechazadas->insert({filas.size(), c});
      }
    }
    filas.push_back(std::move(f));
    rs.MoveNext();
  }
  return filas;
}

void Escribe_Tabla43_Importada(db::Database& base, const QString& reporte, const std::vector<FilaImportada>& filas,
                               hoja::LibroXlsx& libro, const std::function<void(int, int)>& progreso) {
  base.Execute(QStringLiteral("DELETE FROM MANRP WHERE manr_clve_sis = ?"), {reporte}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM EMPMANRP WHERE empr_clve_sis = ?"), {reporte}, db::dbFailOnError);
  db::Statement empresa = base.Prepare(
      QStringLiteral("INSERT INTO EMPMANRP (empr_clve_sis, empr_moma, empr_naut) VALUES (?, ?, ?)"));
  db::Statement renglon = base.Prepare(QStringLiteral(
      "INSERT INTO MANRP (manr_clve_sis, manr_empr_moma, manr_clve, manr_nrg, manr_nra, manr_rupa, manr_id_rp, "
      "manr_otro_res, manr_c, manr_r, manr_e, manr_t, manr_te, manr_th, manr_tt, manr_i, manr_b, manr_mezc, "
      "manr_nom_tran, manr_naut_tran, manr_moda, manr_cant, manr_unid, manr_nom_defi, manr_naut_defi) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  std::array<int, kHojasTabla43.size()> hojas{};
  QString sinHojas;
  // The old rows are already deleted at this point, so the exception has to make the caller's
  // transaction roll back.
  if (!Hojas_Modalidad_43(libro, &hojas, &sinHojas)) throw std::runtime_error(sinHojas.toStdString());
  QString modalidad;
  int m = -1, hoja = -1, n = 0;
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaImportada& f = filas[i];
    // Rows of one modality must be contiguous, as the reading leaves them. If a modality came back
    // later, its company row would be inserted again and its numbering would restart at 1. The
    // authorisation is taken from the group's first row.
    if (f[2] != modalidad) {
      modalidad = f[2];
      n = 1;
      empresa.Execute({reporte, modalidad, f[3]});
      m = -1;
      for (int k = 0; k < int(kHojasTabla43.size()); ++k)
        if (modalidad == QString::fromUtf8(kHojasTabla43[size_t(k)].modalidad)) m = k;
      hoja = m < 0 ? -1 : hojas[size_t(m)];
      libro.Fija_Texto(hoja, kFilaTitulo43, 2,
                       m < 0 ? QString() : QString::fromUtf8(kHojasTabla43[size_t(m)].titulo));
      libro.Fija_Texto(hoja, kFilaAutorizacion43, 2, f[3]);
    }
    const auto [clave, otro] = Partes_Residuo(f[7]);
    double cantidad = 0;
    // The result is not checked: a quantity that does not read would be stored as 0, which is why
    // the rows must have passed validation.
    Lee_Cantidad_43(f[21], &cantidad);
    QVariantList v{reporte, modalidad, n, Nulo_Si_Vacio(f[4]), Nulo_Si_Vacio(f[5]), Nulo_Si_Vacio(f[6]), clave,
                   Nulo_Si_Vacio(otro)};
    for (int c = 8; c <= 20; ++c) v << Nulo_Si_Vacio(f[size_t(c)]);
    // The database holds the unit's code, 3 for ton and 2 otherwise, while the sheet below
    // receives the text itself.
    v << cantidad << (f[22] == u"ton" ? QStringLiteral("3") : QStringLiteral("2")) << Nulo_Si_Vacio(f[23])
      << Nulo_Si_Vacio(f[24]);
    renglon.Execute(v);
    for (int g = 4; g < kColumnasImportacion; ++g) {
      const int c = Columna_Hoja_43(m, g);
      // n starts at 1 in each modality, so its first row lands exactly on kPrimeraFilaDatos43.
      if (c > 0) libro.Fija_Texto(hoja, kPrimeraFilaDatos43 - 1 + n, c, f[size_t(g)]);
    }
    ++n;
    if (progreso && (i + 1) % 100 == 0) progreso(hoja + 1, int(i + 1));
  }
  base.Execute(QStringLiteral("DELETE FROM MANRP_TEMPORAL WHERE manr_temp_clve_sis = ?"), {reporte},
               db::dbFailOnError);
}

}  // namespace zqv::sec4::libro43
