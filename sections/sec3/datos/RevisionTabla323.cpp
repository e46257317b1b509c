/*
 * Checks the discharges of one report: volumes, norm parameters, loads and annual totals. The
 * functions only read the database, and their results start as passed and turn to failed when an
 * offender is found. Most walk the list from Descargas, take each discharge's rows from
 * FilasDescargas, and ask Consultas for norm limits, names and totals. These helpers are built
 * anew in every call, so nothing is shared between checks and each one sees the data as stored at
 * that moment.
 */
#include "sections/sec3/datos/RevisionTabla323.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/FormatoTexto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec3/datos/ParametrosDescarga.h"

namespace zqv::sec3 {

using core::Val_Guardado;

namespace {

// Null counts as "0" where the stored text itself is compared.
QString Texto_Cero(const QVariant& v) { return v.isNull() ? QStringLiteral("0") : v.toString(); }

// The volume stays as read; the checks that need it convert it with Val_Guardado.
struct Descarga {
  int numero;
  QString tipo;
  QVariant volumen;
};

// Ordered by discharge number, so the lists of offenders come out in ascending order. The type is
// trimmed because the checks compare it with exactly "T" or "E".
std::vector<Descarga> Descargas(db::Database& base, const QString& clave) {
  std::vector<Descarga> d;
  auto rs = base.OpenRecordset(QStringLiteral("SELECT dagr_des, dagr_tipo, dagr_volu FROM DESAGRE WHERE "
                                              "dagr_clve_sis = ? ORDER BY dagr_des"),
                               {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    d.push_back({rs.Fields(0).Value().toInt(), rs.Fields(1).Value().toString().trimmed(), rs.Fields(2).Value()});
  rs.Close();
  return d;
}

// Concentration and load are kept raw because the checks need them both as text (codes, "0") and
// as numbers.
struct Fila {
  int para;
  QVariant conc, emis;
};

// The parameter rows of every discharge of a report, each discharge's in the order of its
// parameters, read in one query: a query for each discharge made the checks of a large report
// take seconds.
class FilasDescargas {
 public:
  FilasDescargas(db::Database& base, const QString& clave) {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT emag_des, emag_para, emag_conc, emag_emis FROM EMIDESAGUA "
                                                "WHERE emag_clve_sis = ? AND emag_des IS NOT NULL "
                                                "ORDER BY emag_des, emag_para"),
                                 {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Only a whole number is the number of a discharge.
      const QVariant des = rs.Fields(0).Value();
      // A 3.5 differs from its floor 3 and is skipped, while 3 goes under key 3; a plain integer
      // conversion would mix the rows of 3.5 with those of a real discharge.
      const double numero = des.toDouble();
      if (numero != std::floor(numero)) continue;
      filas_[qint64(numero)].push_back({rs.Fields(1).Value().toInt(), rs.Fields(2).Value(), rs.Fields(3).Value()});
    }
    rs.Close();
  }
  // A discharge without rows gets the shared empty list, so callers can loop without a test.
  // Otherwise the reference points into this object and must not outlive it.
  const std::vector<Fila>& De(int numero) const {
    static const std::vector<Fila> ninguna;
    const auto f = filas_.find(numero);
    return f == filas_.end() ? ninguna : f->second;
  }

 private:
  std::map<qint64, std::vector<Fila>> filas_;
};

// Parameters of the norm of a discharge type with their limit; none for another type.
std::vector<std::pair<int, double>> Parametros_Norma(db::Database& base, const QString& tipo) {
  std::vector<std::pair<int, double>> p;
  const bool t = tipo == QLatin1String("T");
  if (!t && tipo != QLatin1String("E")) return p;
  // Norm '003' counts for both types. A "T" adds '002' and takes its limit from field 2; an "E"
  // adds '001' and takes field 1. Swapping the field order in the query would swap the limits.
  auto rs = base.OpenRecordset(QStringLiteral("SELECT ctca_id, ctca_lmp_emi, ctca_lmp_trans FROM CATCONAG WHERE "
                                              "ctca_nom = ? OR ctca_nom = '003' ORDER BY ctca_id"),
                               {t ? QStringLiteral("002") : QStringLiteral("001")}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    p.emplace_back(rs.Fields(0).Value().toInt(), core::Val_Guardado(rs.Fields(t ? 2 : 1).Value()));
  rs.Close();
  return p;
}

QString Nombre_Parametro(db::Database& base, int para) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT ctpd_desc FROM CATPARDESAG WHERE ctpd_id = ?"), {para},
                               db::dbOpenSnapshot);
  // An id the catalogue does not have gives an empty name, which the checks leave out of their
  // lists.
  const QString r = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  rs.Close();
  return r;
}

std::optional<double> Total_Parametro(db::Database& base, const QString& clave, int para) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT toea_emis FROM TOTEMISAGUA WHERE toea_clve_sis = ? AND toea_para = ?"), {clave, para},
      db::dbOpenSnapshot);
  // No stored total (nullopt) is kept apart from a stored total of zero, because Criterios132_207
  // treats the two differently.
  std::optional<double> r;
  if (!rs.Eof()) r = core::Val_Guardado(rs.Fields(0).Value());
  rs.Close();
  return r;
}

// The catalogue and total look-ups a check repeats for every discharge, each read once per check.
class Consultas {
 public:
  Consultas(db::Database& base, const QString& clave) : base_(base), clave_(clave) {}
  // Returning a reference is sound because a std::map does not move its elements when others are
  // added.
  const std::vector<std::pair<int, double>>& Norma(const QString& tipo) {
    auto n = normas_.find(tipo);
    if (n == normas_.end()) n = normas_.emplace(tipo, Parametros_Norma(base_, tipo)).first;
    return n->second;
  }
  QString Nombre(int para) {
    auto n = nombres_.find(para);
    if (n == nombres_.end()) n = nombres_.emplace(para, Nombre_Parametro(base_, para)).first;
    return n->second;
  }
  std::optional<double> Total(int para) {
    // A missing total is cached too, as nullopt, so a parameter without one is still queried a
    // single time.
    auto t = totales_.find(para);
    if (t == totales_.end()) t = totales_.emplace(para, Total_Parametro(base_, clave_, para)).first;
    return t->second;
  }

 private:
  db::Database& base_;
  const QString clave_;
  std::map<QString, std::vector<std::pair<int, double>>> normas_;
  std::map<int, QString> nombres_;
  std::map<int, std::optional<double>> totales_;
};

// For example, number 3 with names A and B gives "3(A, B)".
QString Item(int numero, const QStringList& nombres) {
  return QString::number(numero) + QLatin1Char('(') + nombres.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

// Only type "E" discharges with at least one parameter row are added up. With no positive sum
// there is nothing to compare and the check passes; with a positive sum and no stored total, the
// total counts as 0 and the check fails.
ResultadoRevision Criterio125(db::Database& base, const QString& clave) {
  ResultadoRevision r;
  double total = 0;
  {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                                 {clave}, db::dbOpenSnapshot);
    if (!rs.Eof()) total = core::Val_Guardado(rs.Fields(0).Value());
    rs.Close();
  }
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT d.dagr_volu FROM DESAGRE d WHERE d.dagr_clve_sis = ? AND d.dagr_tipo = 'E' AND "
                     "d.dagr_des IN (SELECT emag_des FROM EMIDESAGUA WHERE emag_clve_sis = ?)"),
      {clave, clave}, db::dbOpenSnapshot);
  double suma = 0;
  for (; !rs.Eof(); rs.MoveNext()) suma += core::Val_Guardado(rs.Fields(0).Value());
  rs.Close();
  if (suma <= 0) return r;
  // Litres turned into cubic metres rarely land on the exact double the total was typed as.
  const double m3 = suma * 0.001;
  // The margin is relative to the larger figure: 1500000 L become 1500 m3, and the total may
  // differ by 0.0000015 at most.
  r.pasa = std::fabs(m3 - total) <= 1e-9 * std::max(std::fabs(m3), std::fabs(total));
  return r;
}

namespace {

// A concentration given as a code (N, NA, ND) reports the parameter: its load has nothing to add.
bool Reporta_Codigo(const QVariant& concentracion) {
  // Case and surrounding spaces do not matter: " nd " counts as ND.
  const QString t = concentracion.toString().trimmed().toUpper();
  return t == QLatin1String("N") || t == QLatin1String("NA") || t == QLatin1String("ND");
}

// The catalogue's parameters that are measured in units of their own (a temperature, a pH): they
// are reported by their value alone and carry no load.
QSet<int> Parametros_Sin_Carga(db::Database& base) {
  // Applies the same Es_Concentracion rule that keeps loads from being filled in, so a load that
  // is left out by that rule is not demanded here.
  QSet<int> r;
  auto rs = base.OpenRecordset(QStringLiteral("SELECT ctca_id, ctca_param FROM CATCONAG"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    if (!Es_Concentracion(rs.Fields(1).Value().toString())) r.insert(rs.Fields(0).Value().toInt());
  rs.Close();
  return r;
}

}  // namespace

// A discharge without rows is skipped. In the others, a row of a norm parameter is at fault when
// its concentration is null or "0", or when its load is and the parameter should carry one. A
// concentration of 12 with a null load fails; ND with a null load does not.
std::pair<ResultadoRevision, ResultadoRevision> Criterios127_206(db::Database& base, const QString& clave) {
  ResultadoRevision e, t;
  const QSet<int> sinCarga = Parametros_Sin_Carga(base);
  const FilasDescargas filasDe(base, clave);
  Consultas consultas(base, clave);
  for (const auto& d : Descargas(base, clave)) {
    const auto& filas = filasDe.De(d.numero);
    if (filas.empty()) continue;
    bool falta = false;
    for (const auto& [para, limite] : consultas.Norma(d.tipo))
      for (const auto& f : filas)
        if (f.para == para && !Reporta_Codigo(f.conc) &&
            (Texto_Cero(f.conc) == QLatin1String("0") ||
             (!sinCarga.contains(para) && Texto_Cero(f.emis) == QLatin1String("0"))))
          falta = true;
    if (!falta) continue;
    // Only "T" and "E" get this far: Norma is empty for another type, so falta stays false.
    auto& destino = d.tipo == QLatin1String("T") ? t : e;
    destino.pasa = false;
    destino.lista << QString::number(d.numero);
  }
  return {e, t};
}

ResultadoRevision Criterio128(db::Database& base, const QString& clave) {
  ResultadoRevision r;
  const FilasDescargas filasDe(base, clave);
  Consultas consultas(base, clave);
  for (const auto& d : Descargas(base, clave)) {
    const double v = core::Val_Guardado(d.volumen);
    QStringList nombres;
    for (const auto& f : filasDe.De(d.numero)) {
      const double c = core::Val_Guardado(f.conc), l = core::Val_Guardado(f.emis);
      // Without three positive figures there is no product to compare, so the row is left to the
      // other checks.
      if (c <= 0 || l <= 0 || v <= 0) continue;
      // Litres times mg/L give mg, the unit of the load, so no factor is needed. With 1000 L at 5
      // mg/L, 5000 is expected and 4900 to 5100 passes.
      const double esperada = v * c, tolerancia = esperada * 0.02;
      if (l >= esperada - tolerancia && l <= esperada + tolerancia) continue;
      r.pasa = false;
      const QString n = consultas.Nombre(f.para);
      // The check has already failed by now, so an unnamed parameter can leave pasa false with
      // nothing in the list.
      if (!n.isEmpty()) nombres << n;
    }
    if (!nombres.isEmpty()) r.lista << Item(d.numero, nombres);
  }
  return r;
}

// Looks at discharges of every type, with or without parameter rows, and names no offenders. A
// report without discharges passes.
ResultadoRevision Criterio131(db::Database& base, const QString& clave) {
  ResultadoRevision r;
  for (const auto& d : Descargas(base, clave))
    if (core::Val_Guardado(d.volumen) == 0) r.pasa = false;
  return r;
}

std::pair<ResultadoRevision, ResultadoRevision> Criterios132_207(db::Database& base, const QString& clave) {
  ResultadoRevision e, t;
  const FilasDescargas filasDe(base, clave);
  Consultas consultas(base, clave);
  for (const auto& d : Descargas(base, clave)) {
    bool marcada = false, completa = false;
    for (const auto& f : filasDe.De(d.numero)) {
      const double c = core::Val_Guardado(f.conc), l = core::Val_Guardado(f.emis);
      const auto total = consultas.Total(f.para);
      // One parameter with concentration, load and annual total all above zero is enough for the
      // discharge. The loop stops there, and a mark left by an earlier row no longer counts.
      if (c > 0 && l > 0 && total && *total > 0) {
        completa = true;
        break;
      }
      if (c <= 0 || l <= 0 || (total && *total <= 0)) marcada = true;
    }
    if (!marcada || completa) continue;
    // The type must be tested here, since no norm look-up has filtered out the other types as in
    // Criterios127_206.
    if (d.tipo != QLatin1String("E") && d.tipo != QLatin1String("T")) continue;
    auto& destino = d.tipo == QLatin1String("T") ? t : e;
    destino.pasa = false;
    destino.lista << QString::number(d.numero);
  }
  return {e, t};
}

ResultadoRevision Criterio133(db::Database& base, const QString& clave) {
  ResultadoRevision r;
  // Each emission discharge counts once, however many origin codes it has.
  std::map<int, double> sumas;
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT emag_para, emag_emis FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des IN "
                     "(SELECT tide_des_dagr FROM TIPODESC WHERE tide_clve_sis = ? AND tide_dagr_tipo = 'E')"),
      {clave, clave}, db::dbOpenSnapshot);
  // A parameter's sum starts at zero the first time its key is used.
  for (; !rs.Eof(); rs.MoveNext()) sumas[rs.Fields(0).Value().toInt()] += core::Val_Guardado(rs.Fields(1).Value());
  rs.Close();
  Consultas consultas(base, clave);
  for (const auto& [para, s] : sumas) {
    if (s <= 0) continue;
    const auto a = consultas.Total(para);
    // A parameter without a positive total is not judged here, just as one without a positive sum
    // is not.
    if (!a || *a <= 0) continue;
    // The 2% is taken on the stored total: for 1000, sums from 980 to 1020 pass.
    if (s < *a - 0.02 * *a || s > *a + 0.02 * *a) r.pasa = false;
  }
  return r;
}

ResultadoRevision Criterio134(db::Database& base, const QString& clave) {
  ResultadoRevision r;
  const FilasDescargas filasDe(base, clave);
  Consultas consultas(base, clave);
  for (const auto& d : Descargas(base, clave)) {
    const auto& filas = filasDe.De(d.numero);
    QStringList nombres;
    for (const auto& [para, limite] : consultas.Norma(d.tipo)) {
      // A limit of zero or less means there is nothing to exceed.
      if (limite <= 0) continue;
      for (const auto& f : filas) {
        if (f.para != para || Texto_Cero(f.conc) == QLatin1String("0")) continue;
        // The limit itself is allowed: with a limit of 30, 30 passes and 30.1 fails.
        if (core::Val_Guardado(f.conc) <= limite) continue;
        r.pasa = false;
        const QString n = consultas.Nombre(para);
        if (!n.isEmpty()) nombres << n;
      }
    }
    if (!nombres.isEmpty()) r.lista << Item(d.numero, nombres);
  }
  return r;
}

}  // namespace zqv::sec3
