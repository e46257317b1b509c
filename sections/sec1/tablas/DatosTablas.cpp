#include "sections/sec1/tablas/DatosTablas.h"

#include <QHash>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::sec1 {

namespace {

using core::Nulo_Si_Vacio;

}  // namespace

QStringList Separa_Elementos(const QString& celda) {
  QStringList elementos;
  for (const QString& parte : celda.split(QLatin1Char(','))) {
    const QString item = parte.trimmed();
    if (!item.isEmpty()) elementos << item;
  }
  return elementos;
}

FormaAlmacenamiento Separa_Forma_Almacenamiento(const QString& item) {
  FormaAlmacenamiento forma;
  forma.codigo = item.trimmed();
  const int corchete = forma.codigo.indexOf(QLatin1Char('['));
  if (corchete >= 0) {
    QString dentro = forma.codigo.mid(corchete + 1);
    if (dentro.endsWith(QLatin1Char(']'))) dentro.chop(1);
    dentro = dentro.trimmed();
    const int blanco = dentro.indexOf(QLatin1Char(' '));
    if (blanco >= 0) {
      forma.capacidad = dentro.left(blanco).trimmed();
      forma.unidad = dentro.mid(blanco + 1).trimmed();
    } else {
      forma.unidad = dentro;
    }
    forma.codigo = forma.codigo.left(corchete).trimmed();
  }
  const int dosPuntos = forma.codigo.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) {
    forma.otra = forma.codigo.mid(dosPuntos + 1).trimmed();
    forma.codigo = forma.codigo.left(dosPuntos).trimmed();
    forma.capacidad.clear();
    forma.unidad.clear();
  }
  return forma;
}

const QString kSinProcesosConInsumo = QStringLiteral(
    "El diagrama de funcionamiento no tiene procesos con entrada de insumo.\r\n"
    "Para que un proceso aparezca en esta lista, en la Sección 1.1 márquele «Entrada de insumo» "
    "(la marca «M» junto a su caja) y guarde el diagrama.");

bool Hay_Procesos_Con_Insumo() {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT 1 FROM DESCPRO WHERE depro_clve_sis = ? AND depro_mapr = 'SI' LIMIT 1"),
      {core::G().gsReporte[0]}, db::dbOpenSnapshot);
  return !rs.Eof();
}

std::vector<RenglonInsumo> Lee_Insumos(const QString& tipo) {
  auto& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  // The points find their processes by number through it.
  core::Crea_Indices_Procesos(base);
  std::vector<RenglonInsumo> renglones;
  QHash<qint64, size_t> renglonDeFila;
  {
    auto rs = base.OpenRecordset(
        // The inputs are numbered 1, 2, ... as text: read as numbers, the tenth comes after the ninth.
        QStringLiteral("SELECT m.rowid, m.mapri_ncom, m.mapri_nqui, m.mapri_cas, m.mapri_fis, m.mapri_cant, "
                       "(SELECT u.ctun_abre FROM CATUNID u WHERE u.ctun_clve = m.mapri_unid) "
                       "FROM MATPRI m WHERE m.mapri_clve_sis = ? AND m.mapri_tipo = ? "
                       "ORDER BY CAST(m.mapri_clve AS INTEGER), m.rowid"),
        {clave, tipo}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      auto campo = [&](int i) { return core::Texto_Campo(rs.Fields(i).Value()); };
      renglonDeFila.insert(rs.Fields(0).Value().toLongLong(), renglones.size());
      renglones.push_back({campo(1), campo(2), campo(3), QString(), campo(4), QString(), campo(5), campo(6)});
    }
    rs.Close();
  }
  if (renglones.empty()) return renglones;

  // Each input's points and storage forms in stored order, read for all the inputs at once and
  // matched to them as a query per input would match them (the input's number as text). The
  // inputs lead the join, so that each finds its own rows through their index.
  auto lista = [&](const QString& sql, const std::function<QString(const db::Recordset&)>& elemento,
                   QString RenglonInsumo::*celda) {
    std::vector<QStringList> elementos(renglones.size());
    auto rs = base.OpenRecordset(sql, {clave, tipo, clave, tipo}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString item = elemento(rs);
      if (!item.isEmpty()) elementos[renglonDeFila.value(rs.Fields(0).Value().toLongLong())] << item;
    }
    rs.Close();
    for (size_t i = 0; i < renglones.size(); ++i) renglones[i].*celda = elementos[i].join(QLatin1Char(','));
  };
  lista(
      QStringLiteral("SELECT m.rowid, d.depro_subn FROM MATPRI m "
                     "CROSS JOIN PCONSUM p ON p.pcon_clve_sis = ? AND p.pcon_tipo = ? "
                     "AND p.pcon_clve_mapri = COALESCE(m.mapri_clve, '') "
                     "CROSS JOIN DESCPRO d ON d.depro_clve_sis = p.pcon_clve_sis "
                     "AND d.depro_ptem = COALESCE(p.pcon_ptem, 0) "
                     "WHERE m.mapri_clve_sis = ? AND m.mapri_tipo = ? ORDER BY p.rowid, d.rowid"),
      [](const db::Recordset& rs) { return core::Texto_Campo(rs.Fields(1).Value()); },
      &RenglonInsumo::puntos);
  lista(
      QStringLiteral("SELECT m.rowid, f.fain_falm, f.fain_otra FROM MATPRI m "
                     "CROSS JOIN FORALMIN f ON f.fain_clve_sis = ? AND f.fain_clve_tipo = ? "
                     "AND f.fain_clve_mapri = COALESCE(m.mapri_clve, '') "
                     "WHERE m.mapri_clve_sis = ? AND m.mapri_tipo = ? ORDER BY f.rowid"),
      [](const db::Recordset& rs) {
        QString item = core::Texto_Campo(rs.Fields(1).Value());
        if (item == QLatin1String("OF")) {
          const QString otra = core::Texto_Campo(rs.Fields(2).Value()).trimmed();
          item = otra.isEmpty() ? QString() : QStringLiteral("OF:") + otra;
        }
        return item;
      },
      &RenglonInsumo::almacen);
  return renglones;
}

void Guarda_Insumos_Base(const QString& tipo, const std::vector<RenglonInsumo>& renglones) {
  auto& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  const core::CatalogoUnidades unidades(base);
  // Shown process number -> database number; the first process of the report's diagrams wins.
  QHash<QString, int> procesos;
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT depro_subn, depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString subn = core::Texto_Campo(rs.Fields(0).Value()).trimmed().toUpper();
      if (!procesos.contains(subn) && !rs.Fields(1).Value().isNull())
        procesos.insert(subn, rs.Fields(1).Value().toInt());
    }
    rs.Close();
  }

  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM FORALMIN WHERE fain_clve_sis = ? AND fain_clve_tipo = ?"),
               {clave, tipo}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM PCONSUM WHERE pcon_clve_sis = ? AND pcon_tipo = ?"), {clave, tipo},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM MATPRI WHERE mapri_tipo = ? AND mapri_clve_sis = ?"),
               {tipo, clave}, db::dbFailOnError);
  auto insumo =
      base.Prepare(QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, "
                                  "mapri_nqui, mapri_cas, mapri_fis, "
                                  "mapri_cant, mapri_unid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  auto punto = base.Prepare(QStringLiteral(
      "INSERT INTO PCONSUM (pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem) VALUES (?, ?, ?, ?)"));
  auto forma =
      base.Prepare(QStringLiteral("INSERT INTO FORALMIN (fain_clve_sis, fain_clve_mapri, fain_clve_tipo, "
                                  "fain_clve, fain_falm, fain_otra, "
                                  "fain_ccap, fain_ucap) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  int numero = 0;
  for (const RenglonInsumo& r : renglones) {
    const QString mapri = QString::number(++numero);
    QString nqui = r.nqui.trimmed();
    QString cas = r.cas.trimmed();
    if (nqui.isEmpty() && cas.isEmpty()) nqui = QStringLiteral("NA");
    insumo.Execute({clave, mapri, tipo, r.ncom.trimmed(), nqui, cas, r.fis.trimmed(),
                    core::Valor_Numero(r.cant, QStringLiteral("Consumo anual")), unidades.Clave(r.unid)});
    for (const QString& item : Separa_Elementos(r.puntos)) {
      const auto encontrado = procesos.constFind(item.toUpper());
      punto.Execute({clave, mapri, tipo, encontrado == procesos.cend() ? QVariant() : QVariant(*encontrado)});
    }
    int orden = 0;
    for (const QString& item : Separa_Elementos(r.almacen)) {
      const FormaAlmacenamiento f = Separa_Forma_Almacenamiento(item);
      forma.Execute({clave, mapri, tipo, ++orden, f.codigo, Nulo_Si_Vacio(f.otra),
                     f.capacidad.isEmpty() ? QStringLiteral("0") : f.capacidad, Nulo_Si_Vacio(f.unidad)});
    }
  }
  transaccion.Commit();
}

void Guarda_Productos_Base(const std::vector<RenglonProducto>& renglones) {
  auto& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  const int largo = core::Largo_Campo(base, QStringLiteral("ALMAPROD"), QStringLiteral("almp_clve"));
  const int largoCodigo = largo > 0 ? largo : 255;
  const core::CatalogoUnidades unidades(base);

  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM PRODUCTO WHERE prod_clve_sis = ?"), {clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM ALMAPROD WHERE almp_clve_sis = ?"), {clave}, db::dbFailOnError);
  auto producto =
      base.Prepare(QStringLiteral("INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb, prod_nqui, "
                                  "prod_esfi, prod_capp, prod_cant, "
                                  "prod_unid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  auto forma = base.Prepare(QStringLiteral(
      "INSERT INTO ALMAPROD (almp_clve_sis, almp_clve_prod, almp_clve, almp_otro) VALUES (?, ?, ?, ?)"));
  for (const RenglonProducto& r : renglones) {
    producto.Execute({clave, r.numero, r.nomb, r.nqui, r.esfi,
                      core::Numero_O_Cero(r.capp, QStringLiteral("Capacidad de producción instalada")),
                      core::Numero_O_Cero(r.cant, QStringLiteral("Cantidad de producción anual")),
                      unidades.Clave(r.unid)});
    for (const QString& item : Separa_Elementos(r.almacen)) {
      const int dosPuntos = item.indexOf(QLatin1Char(':'));
      const QString codigo = dosPuntos >= 0 ? item.left(dosPuntos).trimmed() : item;
      const QVariant otro = dosPuntos >= 0 ? QVariant(item.mid(dosPuntos + 1).trimmed()) : QVariant();
      forma.Execute({clave, r.numero, codigo.left(largoCodigo), otro});
    }
  }
  transaccion.Commit();
}

bool Es_Insumo_Combustible(const QString& ncom, const QString& nqui, const QStringList& palabrasClave) {
  const QString comercial = ncom.toLower();
  const QString quimico = nqui.toLower();
  const bool quimicoCuenta = quimico != QLatin1String("nd") && quimico != QLatin1String("na");
  for (const QString& palabra : palabrasClave) {
    if (palabra.isEmpty()) continue;
    if (comercial.compare(palabra, Qt::CaseInsensitive) == 0) return true;
    if (quimicoCuenta && quimico.compare(palabra, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool Es_Insumo_Agua(const QString& ncom, const QString& nqui) {
  auto contiene = [](const QString& t) {
    return t.contains(QLatin1String("agua"), Qt::CaseInsensitive) ||
           t.contains(QLatin1String("h2o"), Qt::CaseInsensitive);
  };
  const QString quimico = nqui.toLower();
  return contiene(ncom) ||
         (quimico != QLatin1String("nd") && quimico != QLatin1String("na") && contiene(nqui));
}

bool Actividad_Permite_Combustibles(const QString& actividad) {
  static const QStringList kLista = {
      QStringLiteral("67"), QStringLiteral("10"), QStringLiteral("5G"), QStringLiteral("LQ"),
      QStringLiteral("MH"), QStringLiteral("MI"), QStringLiteral("M9"), QStringLiteral("N4"),
      QStringLiteral("N8"), QStringLiteral("9G"), QStringLiteral("9Q"), QStringLiteral("55"),
      QStringLiteral("56"), QStringLiteral("57"), QStringLiteral("N2"), QStringLiteral("N3")};
  return kLista.contains(actividad);
}

bool Actividad_Permite_Agua(const QString& actividad) {
  static const QStringList kLista = {QStringLiteral("5T"), QStringLiteral("5M"), QStringLiteral("5V"),
                                     QStringLiteral("5I"), QStringLiteral("5H"), QStringLiteral("QV"),
                                     QStringLiteral("MB"), QStringLiteral("55"), QStringLiteral("56"),
                                     QStringLiteral("57"), QStringLiteral("N2"), QStringLiteral("N3")};
  return kLista.contains(actividad);
}

bool Actividad_Exceptuada_Productos(const QString& actividad) {
  static const QStringList kLista = {QStringLiteral("LU"), QStringLiteral("LT"), QStringLiteral("LV"),
                                     QStringLiteral("LW"), QStringLiteral("LX"), QStringLiteral("MO"),
                                     QStringLiteral("M6"), QStringLiteral("M1")};
  return kLista.contains(actividad);
}

QString Jurisdiccion_Actividad(const QString& actividad) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctca_juris FROM CATCLAMB WHERE ctca_clve = ?"), {actividad}, db::dbOpenSnapshot);
  const QString juris = rs.Eof() ? QString() : core::Texto_Campo(rs.Fields(0).Value()).trimmed();
  rs.Close();
  return juris;
}

void Registra_Criterio_No_Aplicable(short n) {
  core::Registra_Resultado_Criterio(n, QStringLiteral("0"));
  core::Actualiza_Mensaje_Criterio(n, QStringLiteral("Critreio no aplicable a este establecimiento"));
}

}  // namespace zqv::sec1
