/*
 * Moves the rows of a report that share one destination and one category between EMITRANS and a
 * grid whose cells are all texts. Category and destination together fix the grid width and the
 * required cells, so the check, the writer and the reader have to be given the same pair for one
 * slice. Saving deletes the slice and inserts its complete rows again under new numbers, and
 * reading follows those numbers. Cells that the table keeps in several columns, such as the method
 * and the address, are split when saved and joined when read.
 */
#include "sections/sec5/datos/Tabla52.h"

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/CeldasSeccion5.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"
#include "sections/sec5/datos/DestinosSeccion5.h"

namespace zqv::sec5 {

namespace {

using core::Texto_Campo;

}  // namespace

// Tested by exclusion: any category other than "E" in either letter case is a transfer, so "RP"
// and an empty category both give true and "e" gives false.
bool Es_Transferencia52(const QString& categoria) {
  return categoria.compare(QStringLiteral("E"), Qt::CaseInsensitive) != 0;
}

// The category decides first, so an "E" slice stays 8 wide even when its destination is "J". Each
// width is the last column index plus one: 8 ends at kCol52Metodo, 11 at kCol52Domicilio and 12 at
// kCol52OtraTransferencia.
int Columnas52(const QString& categoria, const QString& destino) {
  if (!Es_Transferencia52(categoria)) return 8;
  return destino.compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0 ? 12 : 11;
}

std::vector<int> Celdas_Vacias52(const Renglon52& r, const QString& categoria, const QString& destino) {
  std::vector<int> vacias;
  // The scan never reaches column 11, so a "J" row without its description still counts as
  // complete. The indexes come out in ascending order, leftmost blank first.
  const int ultima = Pide_Datos_Prestador(categoria, destino) ? kCol52Domicilio : kCol52Metodo;
  for (int c = kCol52Material; c <= ultima; ++c)
    if (core::Celda(r, c).trimmed().isEmpty()) vacias.push_back(c);
  return vacias;
}

std::vector<std::pair<int, int>> Renglones_Repetidos52(const std::vector<Renglon52>& renglones,
                                                       bool conDomicilio) {
  // With no rows the range is 0 to -1, which holds no index. The pairs index the whole vector,
  // incomplete rows included, so they can differ from the numbers a save gives.
  return core::Pares_Repetidos(
      core::Renglones_Repetidos(0, int(renglones.size()) - 1, [&](int i) -> std::optional<QString> {
        const Renglon52& r = renglones[size_t(i)];
        QStringList celdas = {core::Celda(r, kCol52Material), core::Celda(r, kCol52Cas)};
        if (conDomicilio) celdas << core::Celda(r, kCol52Domicilio);
        return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
      }));
}

void Guarda_Emisiones_Transferencias(db::Database& base, const QString& clave, const QString& categoria,
                                     const QString& destino, const std::vector<Renglon52>& renglones) {
  const bool transferencia = Es_Transferencia52(categoria);
  const bool otra = destino.compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0;
  // The slice is replaced as a whole or not at all: a refused row must not leave it half written.
  db::Transaccion transaccion(base);
  // Both destination and category are in the condition, so the other categories of the same
  // destination keep their rows.
  base.Execute(
      QStringLiteral("DELETE FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_tipo = ? AND emtr_tipoET = ?"),
      {clave, destino, categoria}, db::dbFailOnError);
  db::Statement inserta = base.Prepare(QStringLiteral(
      "INSERT INTO EMITRANS (emtr_clve_sis, emtr_clve, emtr_tipo, emtr_tipoET, emtr_noma, emtr_cas, "
      "emtr_area, "
      "emtr_cant, emtr_unid, emtr_mest, emtr_otro_om, emtr_tnom, emtr_tnum, emtr_moma, emtr_domi, emtr_enfe, "
      "emtr_pais, emtr_otra_tra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  int numero = 0;
  // Each unit is looked up once per save: a search of the catalogue for every row made a large
  // table's save take seconds.
  const core::CatalogoUnidades unidades(base);
  for (const Renglon52& r : renglones) {
    if (Renglon_Incompleto52(r, categoria, destino)) continue;
    // Counted after the skip, so the stored numbers have no gaps: a complete, an incomplete and a
    // complete row leave numbers 1 and 2.
    ++numero;
    const QString unidad = unidades.Clave(core::Celda(r, kCol52Unidad));
    const ParClaveTexto metodo = Divide_Clave_Texto(core::Celda(r, kCol52Metodo));
    // For an emissions slice these keep their initial values, and the modality and the
    // other-transfer text go in as null.
    ColumnasTransferencia t;
    QVariant moma, otraTra;
    if (transferencia) {
      t = Columnas_Transferencia(core::Celda(r, kCol52Proveedor), core::Celda(r, kCol52Domicilio));
      moma = core::Nulo_Si_Vacio(Texto_Completo_Para_Guardar(core::Celda(r, kCol52Modalidad)));
      if (otra) otraTra = core::Nulo_Si_Vacio(core::Celda(r, kCol52OtraTransferencia).trimmed());
    }
    inserta.Execute({clave, numero, destino, categoria, core::Celda(r, kCol52Material).trimmed(),
                     core::Celda(r, kCol52Cas).trimmed(), core::Celda(r, kCol52Area).trimmed(),
                     core::Numero_O_Cero(core::Celda(r, kCol52Cantidad), QStringLiteral("Cantidad")), unidad,
                     metodo.clave, core::Nulo_Si_Vacio(metodo.texto), t.nombre, t.autorizacion, moma,
                     t.domicilio, t.estado, t.pais, otraTra});
  }
  transaccion.Commit();
}

std::vector<Renglon52> Lee_Emisiones_Transferencias(db::Database& base, const QString& clave,
                                                    const QString& categoria, const QString& destino) {
  const int columnas = Columnas52(categoria, destino);
  std::vector<Renglon52> renglones;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT emtr_noma, emtr_cas, emtr_area, emtr_cant, emtr_unid, emtr_mest, emtr_otro_om, "
          "emtr_tnom, emtr_tnum, emtr_moma, emtr_domi, emtr_enfe, emtr_pais, emtr_otra_tra FROM EMITRANS "
          "WHERE emtr_clve_sis = ? AND emtr_tipo = ? AND emtr_tipoET = ? ORDER BY emtr_clve"),
      {clave, destino, categoria}, db::dbOpenSnapshot);
  const core::CatalogoUnidades unidades(base);
  core::Busqueda_Repetida sustancias = Nombres_Sustancias(base);
  while (!rs.Eof()) {
    auto campo = [&rs](int i) { return Texto_Campo(rs.Fields(i).Value()); };
    Renglon52 r(columnas);
    r[kCol52Material] = campo(0);
    r[kCol52Cas] = campo(1);
    // The save does not store the name, so it is found again from the CAS number, which must
    // already be in the row.
    r[kCol52Nombre] = sustancias({r[kCol52Cas]});
    r[kCol52Area] = campo(2);
    const QVariant cantidad = rs.Fields(3).Value();
    r[kCol52Cantidad] = core::Texto_Numero(cantidad);
    r[kCol52Unidad] = unidades.Abreviatura(campo(4));
    r[kCol52Metodo] = Compone_Clave_Texto(campo(5), campo(6));
    // An emissions row has just 8 cells, so writing index 8 or above would run past its end.
    if (columnas > 8) {
      r[kCol52Proveedor] = Compone_Clave_Texto(campo(7), campo(8));
      r[kCol52Modalidad] = campo(9);
      r[kCol52Domicilio] = Compone_Domicilio(campo(10), campo(11), campo(12));
    }
    if (columnas > 11) r[kCol52OtraTransferencia] = campo(13);
    renglones.push_back(std::move(r));
    rs.MoveNext();
  }
  rs.Close();
  return renglones;
}

std::vector<Renglon52> Propuestas_Residuos_Peligrosos(db::Database& base, const QString& clave,
                                                      const QString& categoria, const QString& destino) {
  const int columnas = Columnas52(categoria, destino);
  std::vector<Renglon52> renglones;
  db::Recordset residuos = base.OpenRecordset(
      QStringLiteral("SELECT gmrp_id_rp FROM GEMAREPE WHERE gmrp_clve_sis = ? ORDER BY rowid"), {clave},
      db::dbOpenSnapshot);
  // Only the exact text "0" is turned into an empty cell; a CAS such as "50-00-0" passes
  // unchanged.
  auto sin_cero = [](const QVariant& v) {
    const QString t = Texto_Campo(v);
    return t == QLatin1String("0") ? QString() : t;
  };
  for (; !residuos.Eof(); residuos.MoveNext()) {
    const QString residuo = Texto_Campo(residuos.Fields(0).Value());
    if (residuo.isEmpty()) continue;
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT CAS_ZOLP1, ZOLP1 FROM NOM052vsZOLP WHERE rp_clve = ? AND ZOLP = 'ZOLP' "
                       "ORDER BY rowid LIMIT 1"),
        {residuo}, db::dbOpenSnapshot);
    // A waste without a match in the catalogue is left out. Area, quantity, unit and method stay
    // empty in a proposed row, so the save skips it until they are filled.
    if (!rs.Eof()) {
      Renglon52 r(columnas);
      r[kCol52Material] = residuo;
      r[kCol52Cas] = sin_cero(rs.Fields(0).Value());
      r[kCol52Nombre] = sin_cero(rs.Fields(1).Value());
      renglones.push_back(std::move(r));
    }
    rs.Close();
  }
  residuos.Close();
  return renglones;
}

bool Hay_Residuos_Peligrosos(db::Database& base, const QString& clave) {
  return Primer_Valor(base, QStringLiteral("SELECT COUNT(*) FROM GEMAREPE WHERE gmrp_clve_sis = ?"), {clave})
             .toInt() > 0;
}

int Cuenta_Emisiones_Transferencias(db::Database& base, const QString& clave, const QString& categoria,
                                    const QString& destino) {
  return Primer_Valor(
             base,
             QStringLiteral("SELECT COUNT(*) FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_tipo = ? "
                            "AND emtr_tipoET = ?"),
             {clave, destino, categoria})
      .toInt();
}

}  // namespace zqv::sec5
