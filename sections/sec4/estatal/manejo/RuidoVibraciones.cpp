/*
 * Moves the noise and vibration sources of one report between the GENEMRUVIBR table and the cell
 * texts of the grid, and supplies the rules for gaps and repeats in a row. Reading turns the
 * stored R or V into an X in one of two mark columns and joins code and free text into one cell;
 * saving reverses both steps. The cell positions are therefore shared by the read, the checks and
 * the save, and have to change together.
 */
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"

#include <QVariant>

#include "core/Busquedas.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::sec4::ruido {
namespace {

// Columns 8 to 13 and the stored free texts they hold, in grid order.
constexpr std::array<const char*, 6> kTextosLibres = {"gnrv_limp_sono", "gnrv_limp_vibr", "gnrv_nide_sono",
                                                      "gnrv_nide_vibr", "gnrv_ruid_hora", "gnrv_ruid_medi"};

using core::Recortado_O_Nulo;

// Code "OT" with text "panel" gives "OT:panel", and without text the colon is left off.
// Separa_Codigo takes the two apart again on saving.
QString Con_Texto(const QString& codigo, const QString& texto) {
  return texto.isEmpty() ? codigo : codigo + QLatin1Char(':') + texto;
}

}  // namespace

QList<Celdas> Lee_Ruido_Vibraciones(db::Database& base, const QString& reporte) {
  QList<Celdas> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM GENEMRUVIBR WHERE gnrv_clve_sis = ? ORDER BY gnrv_clve"), {reporte},
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    Celdas c;
    c[1] = v("gnrv_nomb");
    const QString marca = v("gnrv_ruvi");
    // A stored mark other than R or V leaves both cells empty, which Celdas_Faltantes then reports
    // as a gap.
    if (marca == QLatin1String("R")) c[2] = QStringLiteral("X");
    if (marca == QLatin1String("V")) c[3] = QStringLiteral("X");
    c[4] = v("gnrv_tipo");
    c[5] = v("gnrv_hora");
    c[6] = Con_Texto(v("gnrv_cont"), v("gnrv_otro_cont"));
    c[7] = Con_Texto(v("gnrv_zona"), v("gnrv_otra_zona"));
    for (int i = 0; i < 6; ++i) c[8 + i] = v(kTextosLibres[i]);
    filas << c;
  }
  return filas;
}

QList<int> Celdas_Faltantes(const Celdas& c) {
  QList<int> faltan;
  auto vacia = [&](int k) { return c[k].trimmed().isEmpty(); };
  if (vacia(1)) faltan << 1;
  if (vacia(2) && vacia(3)) faltan << 2 << 3;
  for (int k : {4, 5, 6, 7})
    if (vacia(k)) faltan << k;
  return faltan;
}

QString Clave_Renglon(const Celdas& c) {
  // Any text in a mark cell is the mark; the name is stored trimmed.
  auto marca = [](const QString& celda) {
    return celda.trimmed().isEmpty() ? QString() : QStringLiteral("X");
  };
  return core::Clave_Celdas({c[1].trimmed(), marca(c[2]), marca(c[3])}, Qt::CaseInsensitive);
}

std::pair<QString, QString> Separa_Codigo(const QString& celda) {
  const QString t = celda.trimmed();
  // Only the first colon splits the cell: "A:b:c" gives "A" and "b:c".
  const int dos = t.indexOf(QLatin1Char(':'));
  if (dos < 0) return {t, {}};
  return {t.left(dos).trimmed(), t.mid(dos + 1).trimmed()};
}

void Guarda_Ruido_Vibraciones(db::Database& base, const QString& reporte, const QList<Celdas>& renglones) {
  // Opened before the delete, so that the old rows go and the new ones arrive in a single commit.
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM GENEMRUVIBR WHERE gnrv_clve_sis = ?"), {reporte},
               db::dbFailOnError);
  db::Statement inserta = base.Prepare(QStringLiteral(
      "INSERT INTO GENEMRUVIBR (gnrv_clve_sis, gnrv_clve, gnrv_nomb, gnrv_ruvi, gnrv_tipo, gnrv_hora, "
      "gnrv_cont, gnrv_otro_cont, gnrv_zona, gnrv_otra_zona, gnrv_limp_sono, gnrv_limp_vibr, gnrv_nide_sono, "
      "gnrv_nide_vibr, gnrv_ruid_hora, gnrv_ruid_medi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?)"));
  int numero = 0;
  for (const Celdas& c : renglones) {
    QVariant marca;
    // Noise is tested first: a row with both cells filled is stored as R, and one with neither
    // keeps a null mark.
    if (!c[2].trimmed().isEmpty())
      marca = QStringLiteral("R");
    else if (!c[3].trimmed().isEmpty())
      marca = QStringLiteral("V");
    const auto [control, otroControl] = Separa_Codigo(c[6]);
    const auto [zona, otraZona] = Separa_Codigo(c[7]);
    // These ten values and the six from the loop below fill the sixteen placeholders, so their
    // order has to follow the column list of the INSERT.
    QVariantList v{reporte,
                   ++numero,
                   Recortado_O_Nulo(c[1]),
                   marca,
                   Recortado_O_Nulo(c[4]),
                   Recortado_O_Nulo(c[5]),
                   Recortado_O_Nulo(control),
                   Recortado_O_Nulo(otroControl),
                   Recortado_O_Nulo(zona),
                   Recortado_O_Nulo(otraZona)};
    for (int k = 8; k < kColumnas; ++k) v << Recortado_O_Nulo(c[k]);
    inserta.Execute(v);
  }
  transaccion.Commit();
}

}  // namespace zqv::sec4::ruido
