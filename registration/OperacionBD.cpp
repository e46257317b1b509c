/*
 * Stores the operating data of an establishment, split between its ESTABLE row of the year and the
 * CTTRACED row of the report. Both rows are created first if they are missing, then filled by one
 * UPDATE each, all before a single Commit.
 */
#include "registration/OperacionBD.h"

#include "platform/db/Recordset.h"
#include "registration/EstablecimientoBD.h"

namespace zqv::registro {

void Guarda_Datos_Operacion(db::Database& base, const QString& nra, const QString& clave, const QString& anio,
                            const DatosOperacion& d) {
  // Both rows of one save belong together.
  db::Transaccion transaccion(base);
  Inserta_Establecimiento(base, nra, anio);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcd_nra FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {nra, clave, anio}, db::dbOpenSnapshot);
  // The answer is taken before the recordset is closed. An existing report row is kept, so what
  // other pages stored in it survives.
  const bool reporte = !rs.Eof();
  rs.Close();
  if (!reporte)
    base.Execute(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
                 {clave, nra, anio}, db::dbFailOnError);

  // Element 0 of the coordinates goes to esta_asnm, which stands seventh in the statement, so it
  // is bound after elements 1 to 6. Changing the column order means changing this list with it.
  const auto& c = d.coordenadas;
  base.Execute(
      QStringLiteral(
          "UPDATE ESTABLE SET esta_lngr = ?, esta_lnmi = ?, esta_lnse = ?, esta_lwgr = ?, esta_lwmi = ?, "
          "esta_lwse = ?, esta_asnm = ?, esta_fiop = ?, esta_pcap = ?, esta_cama = ?, esta_ncam = ?, "
          "esta_dnb = ?, esta_ncor = ?, esta_pcor = ?, esta_ecor = ?, esta_dnb_corp = ? WHERE esta_nra = "
          "? AND esta_anio = ?"),
      {c[1], c[2], c[3], c[4], c[5], c[6], c[0], d.inicioOperacion, d.capital, d.camara, d.registroCamara, d.duns,
       d.corporativo, d.paisCorporativo, d.estadoCorporativo, d.dunsCorporativo, nra, anio},
      db::dbFailOnError);
  // Nine values fill the columns in the order written, and the NRA and the key follow for the
  // condition.
  base.Execute(
      QStringLiteral(
          "UPDATE CTTRACED SET ctcd_nemp = ?, ctcd_nobr = ?, ctcd_lvh = ?, ctcd_sh = ?, ctcd_dh = ?, "
          "ctcd_sema = ?, ctcd_farz = ?, ctcd_noma = ?, ctcd_anra = ? WHERE ctcd_nra = ? AND "
          "ctcd_clve_sis = ?"),
      {d.empleados, d.obreros, d.horasLunVie, d.horasSabado, d.horasDomingo, d.semanas, d.cambioRazon,
       d.nombreAnterior, d.nraAnterior, nra, clave},
      db::dbFailOnError);
  transaccion.Commit();
}

}  // namespace zqv::registro
