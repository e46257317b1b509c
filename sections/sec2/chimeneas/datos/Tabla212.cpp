#include "sections/sec2/chimeneas/datos/Tabla212.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RutinasProceso.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

using core::Texto_Campo;

const QString kSI = QStringLiteral("SI");

// mm Hg at which criterion 81 states its reference flow.
constexpr double kPresionReferencia = 760;


int Proceso(db::Database& base, const QString& clave, const QString& mostrado) {
  if (mostrado.isEmpty()) return 0;
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_subn = ?"),
      {clave, mostrado}, db::dbOpenSnapshot);
  return rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
}

// Counts the report's listed fuels of a point by physical state.
QString Estado_Combustibles_Punto(db::Database& base, const QString& clave, int ptem) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcb_esfi1 FROM CONSCOMB INNER JOIN CATCOMBUS ON ctcb_id = comb_tecom "
                     "WHERE comb_clve_sis = ? AND comb_ptem = ? AND comb_tecom IN "
                     "('CA','CBL','CBP','CCA','CPE','DI','GN','GO','LP')"),
      {clave, ptem}, db::dbOpenSnapshot);
  int s = 0, l = 0, g = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString e = Texto_Campo(rs.Fields(0).Value());
    if (e.isEmpty() || e == QLatin1String("NA") || e.contains(u',')) continue;
    if (e == QStringLiteral("Sólidos")) ++s;
    else if (e == QStringLiteral("Líquidos")) ++l;
    else if (e == QStringLiteral("Gaseosos")) ++g;
  }
  return Estado_Fisico_Combustibles(s, l, g);
}

// The shared exemption rule: small equipment, else only gaseous fuels at `ptemCombustibles`.
bool Exenta(db::Database& base, const QString& clave, const QString& equipo, double capacidad,
            const QString& unidad, const QStringList& claves, int ptemCombustibles) {
  if (!claves.contains(equipo) || capacidad <= 0 || unidad.isEmpty()) return false;
  const double c = Capacidad_Convertida(capacidad, unidad);
  if (unidad == QLatin1String("26") ? c <= 15 : c <= 0.53) return true;
  return Estado_Combustibles_Punto(base, clave, ptemCombustibles) == QStringLiteral("Gaseosos");
}

struct Punto {
  int pgen = 0;
  QString equipo;
  double capacidad = 0;
  QString unidad;
};

// The generation points of each stack whose table 2.1.1 equipment has conducted emission, by the
// stack's process number, in the order they were stored.
QHash<int, std::vector<Punto>> Puntos_Conducidos(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT pgen_ptem, pgen_pgen, prco_nomb, prco_ccde, prco_cecu FROM PGENER INNER JOIN PROCOM "
                     "ON prco_clve_sis = pgen_clve_sis AND prco_ptem = pgen_pgen "
                     "WHERE pgen_clve_sis = ? AND prco_temis = 'C' ORDER BY PGENER.rowid, PROCOM.rowid"),
      {clave}, db::dbOpenSnapshot);
  QHash<int, std::vector<Punto>> puntos;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant ptem = rs.Fields(0).Value();
    if (ptem.isNull()) continue;
    puntos[ptem.toInt()].push_back({rs.Fields(1).Value().toInt(), Texto_Campo(rs.Fields(2).Value()).trimmed(),
                                    core::Val_Guardado(rs.Fields(3).Value()),
                                    Texto_Campo(rs.Fields(4).Value()).trimmed()});
  }
  return puntos;
}

// Table 2.1.1's equipment a stack's exemption is judged by: of the equipment at the stack's
// generation points that the catalogue knows, the first by its key (the first stored among equal
// keys), by the stack's process number. One read for every stack: a look-up per stack made a large
// table's save take seconds.
QHash<int, Punto> Equipos_De_Exencion(db::Database& base, const QString& clave) {
  db::Lectura rs = base.Lee(
      QStringLiteral("SELECT pgen_ptem, prco_nomb, prco_ccde, prco_cecu FROM PGENER "
                     "INNER JOIN PROCOM ON prco_clve_sis = pgen_clve_sis AND prco_ptem = pgen_pgen "
                     "INNER JOIN CATEQGEN ON cteg_clve = prco_nomb "
                     "WHERE pgen_clve_sis = ? ORDER BY pgen_ptem, prco_nomb, PGENER.rowid, PROCOM.rowid"),
      {clave});
  QHash<int, Punto> equipos;
  while (rs.Siguiente()) {
    if (rs.ClaseDe(0) == db::Lectura::Clase::Nulo) continue;
    const int ptem = int(rs.Valor(0).toInt());
    if (equipos.contains(ptem)) continue;
    equipos.insert(ptem, {0, Texto_Campo(rs.Valor(1)).trimmed(), core::Val_Guardado(rs.Valor(2)),
                          Texto_Campo(rs.Valor(3)).trimmed()});
  }
  return equipos;
}

const QStringList& Claves_Exentas_Chimenea() {
  static const QStringList kClaves = {QStringLiteral("028"), QStringLiteral("029"), QStringLiteral("121"),
                                      QStringLiteral("316"), QStringLiteral("317")};
  return kClaves;
}

bool Es_Incinerador_Combustion(db::Database& base, const QString& equipo) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT cteg_clve, cteg_eqcomb FROM CATEQGEN WHERE cteg_clve = ?"),
                               {equipo}, db::dbOpenSnapshot);
  if (rs.Eof()) return false;
  const QString k = Texto_Campo(rs.Fields(0).Value());
  return Texto_Campo(rs.Fields(1).Value()) == QStringLiteral("Combustión") &&
         (k == QLatin1String("163") || k == QLatin1String("164"));
}

}  // namespace

std::vector<Renglon212> Lee_Chimeneas(db::Database& base, const QString& clave) {
  // Every stack and generation point names its process through them.
  core::Crea_Indices_Procesos(base);
  // The names and the generation points are read once for the whole table: a look-up per row
  // made a large table open in many seconds.
  const QHash<qint64, QString> nombres = core::Nombres_De_Los_Procesos(base, clave);
  QHash<int, std::vector<int>> generacion;
  {
    db::Lectura gen = base.Lee(
        QStringLiteral("SELECT pgen_ptem, pgen_pgen FROM PGENER WHERE pgen_clve_sis = ? ORDER BY rowid"), {clave});
    while (gen.Siguiente())
      if (gen.ClaseDe(0) != db::Lectura::Clase::Nulo)
        generacion[int(gen.Valor(0).toInt())].push_back(gen.Valor(1).toInt());
  }
  std::vector<Renglon212> filas;
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint, duce_vfg, duce_pdg, "
                     "duce_fse, duce_gavo, duce_tms FROM DUCTEMI WHERE duce_clve_sis = ? ORDER BY rowid"),
      {clave.trimmed()}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon212 r;
    const int ptem = rs.Fields(0).Value().toInt();
    r[kColNombre212] = Texto_Campo(rs.Fields(1).Value());
    r[kColPunto212] = nombres.value(ptem).trimmed();
    QString puntos;
    for (int p : generacion.value(ptem)) {
      if (p == 0) continue;
      const QString m = nombres.value(p).trimmed();
      if (!puntos.isEmpty()) puntos += u',';
      puntos += m;
    }
    r[kColGeneracion212] = puntos;
    r[4] = core::Texto_Numero(rs.Fields(2).Value());
    r[5] = core::Texto_Numero(rs.Fields(3).Value());
    r[6] = core::Texto_Numero(rs.Fields(4).Value());
    r[7] = Texto_Campo(rs.Fields(5).Value());
    r[8] = core::Texto_Numero(rs.Fields(6).Value());
    r[9] = core::Texto_Numero(rs.Fields(7).Value());
    r[10] = Texto_Campo(rs.Fields(8).Value());
    r[11] = Texto_Campo(rs.Fields(9).Value());
    filas.push_back(r);
  }
  return filas;
}

std::vector<int> Faltantes_Chimenea(const Renglon212& r) {
  std::vector<int> faltan;
  for (int c = kColNombre212; c <= kColDiametro212; ++c)
    if (r[c].trimmed().isEmpty()) faltan.push_back(c);
  return faltan;
}

namespace {

// Velocity, flow and temperature are kept as text: a number without its thousands commas, so
// the criteria read the number typed, or "ND" as typed.
QVariant Texto_Chimenea(const QString& t) {
  const core::NumeroLeido n = core::Lee_Numero(t);
  if (n.Es_Valido()) return QVariant(n.texto);
  return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

QVariant Numero_Chimenea(const QString& t) { return core::Valor_Numero(t, QStringLiteral("Chimeneas")); }

// What a save writes of one complete row: its stack's point, name and measures, and the points
// its generation cell names, in the order they would be written.
struct ChimeneaEscrita {
  int ptem = 0;
  QVariant nombre;
  QVariantList medidas;
  std::vector<int> puntos;
};

std::vector<ChimeneaEscrita> Chimeneas_Escritas(db::Database& base, const QString& clave,
                                                const std::vector<Renglon212>& renglones) {
  // A stack's emission point is most often another stack's or its own generation point: each
  // number shown is looked up once a save.
  QHash<QString, int> procesos;
  auto proceso = [&](const QString& mostrado) {
    auto p = procesos.constFind(mostrado);
    if (p == procesos.constEnd()) p = procesos.insert(mostrado, Proceso(base, clave, mostrado));
    return *p;
  };
  std::vector<ChimeneaEscrita> escritas;
  for (const Renglon212& r : renglones) {
    if (!Faltantes_Chimenea(r).empty()) continue;
    ChimeneaEscrita e;
    e.ptem = proceso(r[kColPunto212].trimmed());
    e.nombre = r[kColNombre212].isEmpty() ? QVariant() : QVariant(r[kColNombre212]);
    e.medidas = {Numero_Chimenea(r[4]), Numero_Chimenea(r[5]), Numero_Chimenea(r[6]), Texto_Chimenea(r[7]),
                 Numero_Chimenea(r[8]), Numero_Chimenea(r[9]), Texto_Chimenea(r[10]), Texto_Chimenea(r[11])};
    for (const QString& pieza : r[kColGeneracion212].split(u',')) {
      const QString p = pieza.trimmed();
      if (!p.isEmpty()) e.puntos.push_back(proceso(p));
    }
    escritas.push_back(std::move(e));
  }
  return escritas;
}

// Whether writing `escritas` would leave the stored stacks and their generation points as they
// stand: each is the stored stack in its place, of its own point, with no mark left and no stack
// more; the points in the order they would be written. A save that would rewrite the same rows
// then writes nothing.
bool Chimeneas_Guardadas_Iguales(db::Database& base, const QString& clave,
                                 const std::vector<ChimeneaEscrita>& escritas) {
  std::vector<QVariantList> chimeneas, puntos;
  QSet<int> vistos;
  for (const ChimeneaEscrita& e : escritas) {
    // Two rows of one point update the same stored stack: only a real save says what stays.
    if (vistos.contains(e.ptem)) return false;
    vistos.insert(e.ptem);
    chimeneas.push_back(QVariantList{e.ptem, e.nombre} << e.medidas << 0);
    for (int p : e.puntos) puntos.push_back({e.ptem, p});
  }
  return core::Filas_Escritas_Iguales(base, QStringLiteral("DUCTEMI"),
                                      QStringLiteral("duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint, "
                                                     "duce_vfg, duce_pdg, duce_fse, duce_gavo, duce_tms, "
                                                     "duce_db_estatus"),
                                      QStringLiteral("duce_clve_sis = ?"), {clave}, chimeneas) &&
         core::Filas_Escritas_Iguales(base, QStringLiteral("PGENER"), QStringLiteral("pgen_ptem, pgen_pgen"),
                                      QStringLiteral("pgen_clve_sis = ?"), {clave}, puntos);
}

}  // namespace

void Guarda_Chimeneas(db::Database& base, const QString& clave, const std::vector<Renglon212>& renglones) {
  core::Crea_Indices_Procesos(base);
  // One transaction: a failing row leaves the stored table as it was, instead of half written
  // with its marks and PGENER rows out of step.
  db::Transaccion transaccion(base);
  const std::vector<ChimeneaEscrita> escritas = Chimeneas_Escritas(base, clave, renglones);
  if (Chimeneas_Guardadas_Iguales(base, clave, escritas)) return;
  base.Execute(QStringLiteral("DELETE FROM PGENER WHERE pgen_clve_sis = ?"), {clave}, db::dbFailOnError);
  db::Statement actualiza = base.Prepare(QStringLiteral(
      "UPDATE DUCTEMI SET duce_ndch = ?, duce_altu = ?, duce_altu_pert = ?, duce_dint = ?, duce_vfg = ?, "
      "duce_pdg = ?, duce_fse = ?, duce_gavo = ?, duce_tms = ?, duce_db_estatus = 1 "
      "WHERE duce_clve_sis = ? AND duce_ptem = ?"));
  db::Statement agrega = base.Prepare(QStringLiteral(
      "INSERT INTO DUCTEMI (duce_ndch, duce_altu, duce_altu_pert, duce_dint, duce_vfg, duce_pdg, duce_fse, "
      "duce_gavo, duce_tms, duce_db_estatus, duce_clve_sis, duce_ptem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"));
  db::Statement punto =
      base.Prepare(QStringLiteral("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, ?, ?)"));
  for (const ChimeneaEscrita& e : escritas) {
    const QVariantList valores = QVariantList{e.nombre} << e.medidas << clave << e.ptem;
    if (actualiza.Execute(valores) == 0) agrega.Execute(valores);
    for (int p : e.puntos) punto.Execute({clave, e.ptem, p});
  }
  base.Execute(QStringLiteral("DELETE FROM DUCTEMI WHERE duce_clve_sis = ? AND (duce_db_estatus IN (0) OR "
                              "duce_db_estatus IS NULL)"),
               {clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("UPDATE DUCTEMI SET duce_db_estatus = 0 WHERE duce_clve_sis = ? AND "
                              "duce_db_estatus IN (1)"),
               {clave}, db::dbFailOnError);
  transaccion.Commit();
}

QString Estado_Fisico_Combustibles(int solidos, int liquidos, int gaseosos) {
  if (liquidos > 0) return QStringLiteral("Líquidos");
  if (solidos > 0) return QStringLiteral("Sólidos");
  if (gaseosos > 0) return QStringLiteral("Gaseosos");
  return QString();
}

double Capacidad_Convertida(double capacidad, const QString& unidad) {
  if (unidad == QLatin1String("26") || unidad == QLatin1String("53")) return capacidad;
  if (unidad == QLatin1String("27")) return capacidad * 0.001;
  if (unidad == QLatin1String("28")) return capacidad * 0.000004184;
  if (unidad == QLatin1String("29")) return capacidad * 0.000001054;
  if (unidad == QLatin1String("30")) return capacidad * 0.001017772;
  return 0.0;
}

bool Chimenea_Exenta(db::Database& base, const QString& clave, int ptem) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT prco_nomb, prco_ccde, prco_cecu FROM PGENER "
                     "INNER JOIN PROCOM ON prco_clve_sis = pgen_clve_sis AND prco_ptem = pgen_pgen "
                     "INNER JOIN CATEQGEN ON cteg_clve = prco_nomb "
                     "WHERE pgen_clve_sis = ? AND pgen_ptem = ? ORDER BY prco_nomb"),
      {clave, ptem}, db::dbOpenSnapshot);
  if (rs.Eof()) return false;
  return Exenta(base, clave, Texto_Campo(rs.Fields(0).Value()).trimmed(), core::Val_Guardado(rs.Fields(1).Value()),
                Texto_Campo(rs.Fields(2).Value()).trimmed(), Claves_Exentas_Chimenea(), ptem);
}

QString Quita_Exentos(const QString& lista, const QStringList& exentos, int* quitados) {
  if (lista.isEmpty()) return lista;
  QStringList quedan;
  for (const QString& item : lista.split(QStringLiteral(","))) {
    const QString t = item.trimmed();
    if (exentos.contains(t)) {
      if (quitados) ++*quitados;
      continue;
    }
    quedan << t;
  }
  return quedan.join(QStringLiteral(", "));
}

bool Gasto_Congruente(double diametro, double velocidad, double temperatura, double presion, double fraccion,
                      double gasto) {
  if (temperatura + 273 == 0) return false;
  const double q = diametro * 38.17035074 * diametro * 15 * velocidad;
  const double n = (298 / (temperatura + 273)) * (presion / 760) * q * fraccion;
  const double t = n * 0.1;
  return gasto >= n - t && gasto <= n + t;
}

Criterios212 Evalua_Criterios_Chimeneas(db::Database& base, const QString& clave, const QString& actividad) {
  Criterios212 c;
  // The processes, equipment and stacks are read once each, and what a stack looks up is kept
  // for the next stack that asks: a look-up per stack made a large table's save take seconds.
  // One read: every look-up sees the same report.
  db::Transaccion lectura(base);

  auto aire = base.OpenRecordset(
      QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_aire = ? "
                     "ORDER BY rowid"),
      {clave, kSI}, db::dbOpenSnapshot);
  struct Proc {
    int ptem;
    QString subn;
  };
  std::vector<Proc> procesos;
  // The first air-emitting process of each number, as a look-up by number finds it.
  QHash<int, QString> aireDe;
  for (; !aire.Eof(); aire.MoveNext()) {
    const QVariant ptem = aire.Fields(0).Value();
    procesos.push_back({ptem.toInt(), Texto_Campo(aire.Fields(1).Value()).trimmed()});
    if (!ptem.isNull() && !aireDe.contains(ptem.toInt())) aireDe.insert(ptem.toInt(), procesos.back().subn);
  }
  aire.Close();
  const QHash<qint64, QString> nombres = core::Nombres_De_Los_Procesos(base, clave);
  auto mostrado = [&](int ptem) { return nombres.value(ptem).trimmed(); };

  // Table 2.1.1's first equipment of each process.
  struct Equipo {
    double tieop;
    QString nombre;
    QString temis;
  };
  QHash<int, Equipo> equipos;
  {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT prco_ptem, prco_tieop, prco_nomb, prco_temis FROM PROCOM "
                                                "WHERE prco_clve_sis = ? ORDER BY rowid"),
                                 {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant ptem = rs.Fields(0).Value();
      if (ptem.isNull() || equipos.contains(ptem.toInt())) continue;
      equipos.insert(ptem.toInt(), {core::Val_Guardado(rs.Fields(1).Value()),
                                    Texto_Campo(rs.Fields(2).Value()).trimmed(),
                                    Texto_Campo(rs.Fields(3).Value()).trimmed()});
    }
  }

  struct Chimenea {
    int ptem;
    QString nombre;
    double altu, pert, dint, pdg, fse, vfg, gavo, tms;
  };
  std::vector<Chimenea> chimeneas;
  QSet<int> conChimenea;
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint, duce_pdg, duce_fse, "
                       "duce_vfg, duce_gavo, duce_tms FROM DUCTEMI WHERE duce_clve_sis = ? ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      Chimenea h;
      const QVariant ptem = rs.Fields(0).Value();
      h.ptem = ptem.toInt();
      if (!ptem.isNull()) conChimenea.insert(h.ptem);
      h.nombre = Texto_Campo(rs.Fields(1).Value()).trimmed();
      h.altu = core::Val_Guardado(rs.Fields(2).Value());
      h.pert = core::Val_Guardado(rs.Fields(3).Value());
      h.dint = core::Val_Guardado(rs.Fields(4).Value());
      // The table's form does not take the gas pressure and the dry fraction: a stack that lacks
      // them is judged at the reference pressure, as dry gas, so the flow check weighs what the
      // user reported instead of failing every stack captured through the form.
      h.pdg = core::Val_Guardado(rs.Fields(5).Value());
      if (h.pdg <= 0) h.pdg = kPresionReferencia;
      h.fse = core::Val_Guardado(rs.Fields(6).Value());
      if (h.fse <= 0) h.fse = 1;
      h.vfg = core::Val_Guardado(rs.Fields(7).Value());
      h.gavo = core::Val_Guardado(rs.Fields(8).Value());
      h.tms = core::Val_Guardado(rs.Fields(9).Value());
      chimeneas.push_back(h);
    }
  }

  // What Chimenea_Exenta finds for each stack, from one read of the equipment.
  const QHash<int, Punto> equiposExencion = Equipos_De_Exencion(base, clave);
  QHash<int, bool> exentas;
  auto exenta = [&](int ptem) {
    auto e = exentas.constFind(ptem);
    if (e == exentas.constEnd()) {
      const auto equipo = equiposExencion.constFind(ptem);
      e = exentas.insert(ptem, equipo != equiposExencion.constEnd() &&
                                   Exenta(base, clave, equipo->equipo, equipo->capacidad, equipo->unidad,
                                          Claves_Exentas_Chimenea(), ptem));
    }
    return *e;
  };
  QHash<QString, bool> incineradores;
  auto incinerador = [&](const QString& equipo) {
    auto e = incineradores.constFind(equipo);
    if (e == incineradores.constEnd()) e = incineradores.insert(equipo, Es_Incinerador_Combustion(base, equipo));
    return *e;
  };

  // 61: every air-emitting process in one of the two tables.
  for (const Proc& p : procesos) {
    if (p.ptem == 0) continue;
    if (!equipos.contains(p.ptem) && !conChimenea.contains(p.ptem) && !p.subn.isEmpty()) c.sinRelacion61 << p.subn;
  }

  // First pass: heights (71), height against diameter (210), velocity (73), temperature (74).
  for (const Chimenea& h : chimeneas) {
    c.aplica71 = c.aplica73 = true;
    const QString numero = mostrado(h.ptem);
    if (h.altu <= 0 || h.pert <= 0 || h.altu < h.pert) {
      ++c.fallas71;
      if (!numero.isEmpty()) c.alturas71 << numero;
    }
    if (!exenta(h.ptem) && h.dint > 0 && h.pert > 0 && h.pert < 10 * h.dint && !h.nombre.isEmpty())
      c.alturaDiametro210 << h.nombre;
    if (h.vfg == 0) core::Agrega_Con_Separador(c.velocidadCero73, numero);
    if (!(h.vfg > 0) || h.vfg >= 60) core::Agrega_Con_Separador(c.velocidadRango73, numero);
    if (!(h.tms > 0)) {
      ++c.temperaturas74;
      core::Agrega_Con_Separador(c.temperatura74, numero);
    }
  }

  // 72: inner diameter, except for the activities it does not concern.
  static const QStringList kActividades = {QStringLiteral("5G"), QStringLiteral("67"), QStringLiteral("LQ"),
                                           QStringLiteral("11"), QStringLiteral("AD"), QStringLiteral("LS"),
                                           QStringLiteral("73")};
  c.aplica72 = !kActividades.contains(actividad);
  if (c.aplica72)
    for (const Chimenea& h : chimeneas)
      if (!(h.dint >= 0.1 && h.dint <= 10)) {
        ++c.fallas72;
        const QString numero = mostrado(h.ptem);
        if (!numero.isEmpty()) c.diametro72 << numero;
      }

  // Second pass: exempt points, missing data (208) and incinerator temperatures (75).
  static const QStringList kClaves = {QStringLiteral("028"), QStringLiteral("029"), QStringLiteral("121"),
                                      QStringLiteral("316")};
  const QHash<int, std::vector<Punto>> conducidos = Puntos_Conducidos(base, clave);
  QString exentos;
  for (const Chimenea& h : chimeneas) {
    const auto puntos = conducidos.value(h.ptem);
    if (puntos.empty()) continue;
    const Punto& primero = puntos.front();
    if (Exenta(base, clave, primero.equipo, primero.capacidad, primero.unidad, kClaves, primero.pgen))
      core::Agrega_Con_Separador(exentos, mostrado(primero.pgen));
    const QString numero = aireDe.value(h.ptem);
    if (h.dint == 0 || h.gavo == 0 || h.vfg == 0 || h.tms == 0) {
      core::Agrega_Con_Separador(c.faltantes208, numero);
      continue;
    }
    if (!(h.vfg > 0 && h.vfg < 60)) continue;
    for (const Punto& p : puntos)
      if (incinerador(p.equipo) && !(h.tms > 0 && h.tms < 250)) {
        ++c.incineradores75;
        core::Agrega_Con_Separador(c.incinerador75, numero);
      }
  }
  if (!exentos.isEmpty()) {
    QStringList lista;
    for (const QString& e : exentos.split(u',')) lista << e.trimmed();
    c.velocidadCero73 = Quita_Exentos(c.velocidadCero73, lista);
    c.velocidadRango73 = Quita_Exentos(c.velocidadRango73, lista);
    int quitados = 0;
    c.temperatura74 = Quita_Exentos(c.temperatura74, lista, &quitados);
    c.temperaturas74 -= quitados;
    c.faltantes208 = Quita_Exentos(c.faltantes208, lista);
  }

  // 76: every air-emitting process has a stack unless its equipment needs none.
  static const QStringList kSinChimenea = {QStringLiteral("022"), QStringLiteral("023"), QStringLiteral("024"),
                                           QStringLiteral("056"), QStringLiteral("177"), QStringLiteral("198"),
                                           QStringLiteral("199")};
  int pasan = 0;
  for (const Proc& p : procesos) {
    bool pasa = conChimenea.contains(p.ptem);
    if (!pasa) {
      if (auto e = equipos.constFind(p.ptem); e != equipos.constEnd())
        pasa = e->tieop == 0 || kSinChimenea.contains(e->nombre) || e->temis == QLatin1String("F") ||
               e->temis == QLatin1String("A");
    }
    if (pasa) ++pasan;
    else if (!p.subn.isEmpty()) c.sinChimenea76 << p.subn;
  }
  c.registra76 = !c.sinChimenea76.isEmpty() || pasan == int(procesos.size());

  // 81: the reported flow against the stack's data.
  int examinadas = 0, congruentes = 0;
  for (const Chimenea& h : chimeneas) {
    if (exenta(h.ptem)) continue;
    ++examinadas;
    if (Gasto_Congruente(h.dint, h.vfg, h.tms, h.pdg, h.fse, h.gavo)) {
      ++congruentes;
    } else {
      const QString numero = mostrado(h.ptem);
      if (!numero.isEmpty()) c.gasto81 << numero;
    }
  }
  c.cumple81 = c.gasto81.isEmpty() && congruentes == examinadas;
  lectura.Commit();
  return c;
}

}  // namespace zqv::sec2
