/*
 * Moves waste rows between the tables MANRP and EMPMANRP and arrays of twenty texts, one per grid
 * column. Lee_Manejo joins several fields into one labelled cell and Guarda_Manejo takes the same
 * cells apart, so both must agree on the labels, on the colon after the waste key and on which
 * column holds what. A stored row is found by report, modality and the number carried in column
 * 19. EMPMANRP keeps the modality's authorisation number, written with the rows and removed once
 * none is left. Celdas_Faltantes and Clave_Renglon judge a row by its texts alone, without the
 * database.
 */
#include "sections/sec4/tabla43/ManejoModalidad.h"

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/PiezasEtiqueta.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4::manejo {
namespace {

using core::Recortado_O_Nulo;

bool Lleno(const QString& s) { return !s.trimmed().isEmpty(); }

// The order is that of grid columns 4 to 12: entry i belongs to cell 4 + i, both when reading and
// when saving. Moving an entry would shift marks to another field.
const std::array<const char*, 9> kMarcasManejoModalidad = {"manr_c",  "manr_r",  "manr_e", "manr_t", "manr_te",
                                            "manr_th", "manr_tt", "manr_i", "manr_b"};
// For these waste keys the text after the colon is stored with the row in manr_otro_res; for other
// keys only the key is saved and Lee_Manejo takes the text from the catalogue.
const QStringList kResiduosPropios = {"B3", "O4", "L7", "O", "SO4"};

}  // namespace

// On false `numero` is left as it was. True means only that the row exists, which is what
// Guarda_Manejo needs to choose between INSERT and UPDATE.
bool Lee_Autorizacion(db::Database& base, const QString& reporte, const QString& modalidad, QString& numero) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT empr_naut FROM EMPMANRP WHERE empr_clve_sis = ? AND empr_moma = ?"),
      {reporte, modalidad}, db::dbOpenSnapshot);
  if (rs.Eof()) return false;
  numero = core::Texto_Campo(rs.Fields(0).Value());
  return true;
}

QList<Celdas> Lee_Manejo(db::Database& base, const QString& reporte, const QString& modalidad,
                         const Consulta& consulta) {
  QString sql = QStringLiteral(
      "SELECT * FROM MANRP, CATRP WHERE manr_id_rp = ctrp_id_rp AND manr_clve_sis = ? AND manr_empr_moma = "
      "?");
  QVariantList valores{reporte, modalidad};
  if (!consulta.condicion.isEmpty()) {
    sql += QStringLiteral(" AND ") + consulta.condicion;
    // The condition's placeholders follow the two fixed ones in the SQL text, so its values must
    // be appended in the same order.
    valores << consulta.valores;
  }
  sql += QStringLiteral(" ORDER BY ") + consulta.orden;
  QList<Celdas> filas;
  // The unit catalogue is read once: a look-up for every row made a large table open in seconds.
  const core::CatalogoUnidades unidades(base);
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    // Columns 0 and 1 stay empty; the data begins at column 2.
    Celdas c;
    c[2] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("NRG"), v("manr_nrg")) +
           core::Pieza_Etiqueta_Si_Valor(QStringLiteral("NRA"), v("manr_nra")) +
           core::Pieza_Etiqueta_Si_Valor(QStringLiteral("RUPA"), v("manr_rupa"));
    const QString clave = v("manr_id_rp");
    const QString sep = QStringLiteral(": ");
    // The row's own text wins over the catalogue's. Otherwise ctrp_cat picks the field: category 3
    // gives "key: ctrp_cate, ctrp_tipo", and an unlisted category gives the bare key. The key must
    // stay in front of the first colon, because Guarda_Manejo cuts there to get it back.
    if (!v("manr_otro_res").isEmpty())
      c[3] = clave + sep + v("manr_otro_res");
    else if (v("ctrp_cat") == QLatin1String("1"))
      c[3] = clave + sep + v("ctrp_desc_rp");
    else if (v("ctrp_cat") == QLatin1String("2"))
      c[3] = clave + sep + v("ctrp_tipo_res");
    else if (v("ctrp_cat") == QLatin1String("3"))
      c[3] = clave + sep + v("ctrp_cate") + QStringLiteral(", ") + v("ctrp_tipo");
    else
      c[3] = clave;
    for (int i = 0; i < 9; ++i) c[4 + i] = v(kMarcasManejoModalidad[i]);
    c[13] = v("manr_mezc");
    c[14] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("Nombre"), v("manr_nom_tran")) +
            core::Pieza_Etiqueta_Si_Valor(QString::fromUtf8("Número"), v("manr_naut_tran"));
    c[15] = v("manr_moda");
    const QVariant cantidad = rs[QStringLiteral("manr_cant")];
    // A null quantity leaves the cell empty, so it is not confused with a stored zero.
    if (!cantidad.isNull()) c[16] = core::Texto_Numero(cantidad);
    if (!v("manr_unid").isEmpty()) c[17] = unidades.Abreviatura(v("manr_unid"));
    c[18] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("Nombre"), v("manr_nom_defi")) +
            core::Pieza_Etiqueta_Si_Valor(QString::fromUtf8("Número"), v("manr_naut_defi"));
    c[19] = v("manr_clve");
    filas << c;
  }
  return filas;
}

// One mark among columns 4 to 12 is enough; with none, all nine are reported. Quantity and unit
// count as one cell: if either is blank, column 16 is reported and 17 is not. On tab 2 a row
// without columns 14 and 15 therefore reports both, while tab 0 asks for neither.
QList<int> Celdas_Faltantes(const Celdas& c, int pestana) {
  QList<int> faltan;
  if (c[2].isEmpty()) faltan << 2;
  if (!Lleno(c[3])) faltan << 3;
  bool marca = false;
  for (int k = 4; k <= 12; ++k) marca = marca || Lleno(c[k]);
  if (!marca)
    for (int k = 4; k <= 12; ++k) faltan << k;
  if (pestana >= 1 && c[14].isEmpty()) faltan << 14;
  if (pestana == 2 && c[15].isEmpty()) faltan << 15;
  if (!Lleno(c[16]) || !Lleno(c[17])) faltan << 16;
  return faltan;
}

QString Clave_Renglon(const Celdas& c, const QString& modalidad) {
  // Identification and waste always count. Column 14 is added by default, column 18 takes its
  // place for RET, and ACO compares both, so two ACO rows differing only in column 18 are not
  // repeats.
  QList<int> columnas{2, 3, 14};
  if (modalidad == QLatin1String("RET")) columnas = {2, 3, 18};
  if (modalidad == QLatin1String("ACO")) columnas = {2, 3, 14, 18};
  QStringList celdas;
  for (int k : columnas) celdas << c[k].trimmed();
  return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
}

namespace {
int Mayor_Clave_Guardada(db::Database& base, const QString& reporte, const QString& modalidad) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT MAX(manr_clve) FROM MANRP WHERE manr_clve_sis = ? AND manr_empr_moma = ?"),
      {reporte, modalidad}, db::dbOpenSnapshot);
  // MAX over no rows still returns one row, holding null. The fallback of 1 makes the first number
  // given out 2.
  return !rs.Eof() && !rs.Fields(0).Value().isNull() ? rs.Fields(0).Value().toInt() : 1;
}
}  // namespace

// Nothing is reserved or written here, so a caller pasting several rows must add each key to
// `clavesGrid` before asking for the next. With 4 as the greatest stored key and "7" in the grid
// the result is 8.
int Clave_Pegada(db::Database& base, const QString& reporte, const QString& modalidad,
                 const QStringList& clavesGrid) {
  int mayor = Mayor_Clave_Guardada(base, reporte, modalidad);
  for (const QString& clave : clavesGrid)
    if (Lleno(clave)) mayor = std::max(mayor, core::Entero_Guardado(clave));
  return core::Entero_Siguiente(mayor);
}

void Guarda_Manejo(db::Database& base, const QString& reporte, const QString& modalidad,
                   const QString& numero, QList<Celdas>& renglones) {
  db::Transaccion transaccion(base);
  QString guardado;
  if (!Lee_Autorizacion(base, reporte, modalidad, guardado))
    base.Execute(
        QStringLiteral("INSERT INTO EMPMANRP (empr_clve_sis, empr_moma, empr_naut) VALUES (?, ?, ?)"),
        {reporte, modalidad, numero.trimmed()}, db::dbFailOnError);
  else if (guardado != numero.trimmed())
    base.Execute(
        QStringLiteral("UPDATE EMPMANRP SET empr_naut = ? WHERE empr_clve_sis = ? AND empr_moma = ?"),
        {numero.trimmed(), reporte, modalidad}, db::dbFailOnError);

  // New rows number on from the greatest key anywhere, pasted keys included.
  int siguiente = Mayor_Clave_Guardada(base, reporte, modalidad);
  // All given keys are looked at before any new one is handed out. With 4 stored and the rows
  // blank, "5", the blank row gets 6; numbering during the save loop would give it 5, and the
  // second row would then overwrite it.
  for (const Celdas& c : renglones)
    if (Lleno(c[kColumnaClave])) siguiente = std::max(siguiente, core::Entero_Guardado(c[kColumnaClave]));

  const QString donde = QStringLiteral(" WHERE manr_clve_sis = ? AND manr_empr_moma = ? AND manr_clve = ?");
  const core::CatalogoUnidades unidades(base);
  for (Celdas& c : renglones) {
    int clave = 0;
    if (Lleno(c[kColumnaClave])) {
      clave = core::Entero_Guardado(c[kColumnaClave]);
    } else {
      clave = siguiente = core::Entero_Siguiente(siguiente);
      // The caller's list receives the number, so saving the same list again updates this row
      // instead of adding another.
      c[kColumnaClave] = QString::number(clave);
    }
    const QVariantList llave{reporte, modalidad, clave};
    db::Recordset existe =
        base.OpenRecordset(QStringLiteral("SELECT manr_clve FROM MANRP") + donde, llave, db::dbOpenSnapshot);
    // A new row is first inserted with its key alone; the UPDATE below then fills new and existing
    // rows by the same path.
    if (existe.Eof())
      base.Execute(
          QStringLiteral("INSERT INTO MANRP (manr_clve_sis, manr_empr_moma, manr_clve) VALUES (?, ?, ?)"),
          llave, db::dbFailOnError);
    QStringList asignaciones;
    QVariantList valores;
    auto pon = [&](const char* campo, const QVariant& valor) {
      asignaciones << QString::fromLatin1(campo) + QStringLiteral(" = ?");
      valores << valor;
    };
    if (Lleno(c[2])) {
      const QString id = c[2].trimmed();
      pon("manr_nrg", Recortado_O_Nulo(core::Valor_Etiqueta(id, QStringLiteral("NRG"))));
      pon("manr_nra", Recortado_O_Nulo(core::Valor_Etiqueta(id, QStringLiteral("NRA"))));
      pon("manr_rupa", Recortado_O_Nulo(core::Valor_Etiqueta(id, QStringLiteral("RUPA"))));
    }
    const QString residuo = c[3].trimmed();
    // Only the first colon separates key and text: "B3: uno: dos" gives the key "B3" and the text
    // "uno: dos". Without a colon the whole cell is the key and manr_otro_res is not touched.
    const int dos = residuo.indexOf(QLatin1Char(':'));
    const QString claveResiduo = dos < 0 ? residuo : residuo.left(dos).trimmed();
    pon("manr_id_rp", Recortado_O_Nulo(claveResiduo));
    if (dos >= 0 && kResiduosPropios.contains(claveResiduo))
      pon("manr_otro_res", Recortado_O_Nulo(residuo.mid(dos + 1)));
    // Whatever non-blank text the cell holds, "X" is what gets stored.
    for (int i = 0; i < 9; ++i) pon(kMarcasManejoModalidad[i], Lleno(c[4 + i]) ? QStringLiteral("X") : QString(""));
    if (Lleno(c[13])) pon("manr_mezc", QStringLiteral("M"));
    if (Lleno(c[14])) {
      pon("manr_nom_tran", Recortado_O_Nulo(core::Valor_Etiqueta(c[14], QStringLiteral("Nombre"))));
      pon("manr_naut_tran", Recortado_O_Nulo(core::Valor_Etiqueta(c[14], QString::fromUtf8("Número"))));
    }
    if (Lleno(c[15])) pon("manr_moda", c[15].trimmed());
    // Quantity and unit are written only as a pair, the same rule by which Celdas_Faltantes
    // reports them together.
    if (Lleno(c[16]) && Lleno(c[17])) {
      pon("manr_cant", core::Valor_Numero(c[16], QStringLiteral("Cantidad")));
      pon("manr_unid", unidades.Clave(c[17]));
    }
    if (Lleno(c[18])) {
      pon("manr_nom_defi", Recortado_O_Nulo(core::Valor_Etiqueta(c[18], QStringLiteral("Nombre"))));
      pon("manr_naut_defi", Recortado_O_Nulo(core::Valor_Etiqueta(c[18], QString::fromUtf8("Número"))));
    }
    // The key values go last because `donde` closes the statement; the assignments before it vary
    // in number from row to row.
    valores << llave;
    base.Execute(QStringLiteral("UPDATE MANRP SET ") + asignaciones.join(QStringLiteral(", ")) + donde,
                 valores, db::dbFailOnError);
  }
  transaccion.Commit();
}

void Elimina_Renglon(db::Database& base, const QString& reporte, const QString& modalidad,
                     const QString& clave) {
  db::Transaccion transaccion(base);
  // A blank key stands for a row that was not stored yet; the count below is still made.
  if (Lleno(clave))
    base.Execute(
        QStringLiteral("DELETE FROM MANRP WHERE manr_clve_sis = ? AND manr_empr_moma = ? AND manr_clve = ?"),
        {reporte, modalidad, core::Entero_Guardado(clave)}, db::dbFailOnError);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_clve_sis = ? AND manr_empr_moma = ?"),
      {reporte, modalidad}, db::dbOpenSnapshot);
  // COUNT always returns one row, so no Eof check is needed. It runs after the delete and inside
  // the same transaction, so it no longer includes the deleted row.
  if (rs.Fields(0).Value().toInt() == 0)
    base.Execute(QStringLiteral("DELETE FROM EMPMANRP WHERE empr_clve_sis = ? AND empr_moma = ?"),
                 {reporte, modalidad}, db::dbFailOnError);
  transaccion.Commit();
}

QString Evalua_Criterio_161(db::Database& base, const QString& reporte, const QString& actividad) {
  static const QStringList kActividades = {"LU", "LT", "LV", "LW", "LX", "LY", "M6", "M1", "BB", "2Y"};
  // An activity outside the list gets its result and message recorded without reading MANRP.
  if (!kActividades.contains(actividad)) {
    core::Registra_Resultado_Criterio(161, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(161, QStringLiteral("Criterio no aplicable a este establecimiento"));
    return {};
  }
  // The count covers the whole report, not one modality: a single row under any of them satisfies
  // the criterion.
  db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_clve_sis = ?"),
                                        {reporte}, db::dbOpenSnapshot);
  const int filas = rs.Fields(0).Value().toInt();
  return core::Anota_Criterio(161, filas > 0).mensaje;
}

}  // namespace zqv::sec4::manejo
