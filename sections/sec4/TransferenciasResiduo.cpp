#include "sections/sec4/TransferenciasResiduo.h"

#include <QHash>
#include <QMap>
#include <limits>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/PiezasEtiqueta.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4 {
namespace {

// The editors never number more yearly entries than this.
constexpr int kMaximoEntradas = 17;

using core::Campo;
using core::Nulo_Si_Vacio;

QString Pieza(const char* etiqueta, const QString& valor) {
  if (valor.isEmpty()) return {};
  return core::Pieza_Etiqueta(QString::fromUtf8(etiqueta), valor);
}

QString Consulta_Uno(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return rs.Eof() ? QString() : core::Texto_Campo(rs.Fields(0).Value());
}

// The pieces of one list cell by their number; `inicioNumero` is where the number starts inside a
// piece without its "[" (after "Cant" or "Unid", after "Año").
QMap<int, QString> Piezas_Numeradas(QString resto, int inicioNumero, int& cuenta) {
  QMap<int, QString> valores;
  cuenta = 0;
  resto = resto.trimmed();
  while (!resto.isEmpty()) {
    const int cierre = resto.indexOf(QLatin1Char(']'));
    if (cierre < 0) break;
    QString pieza = resto.left(cierre).trimmed();
    resto = resto.mid(cierre + 1).trimmed();
    pieza = pieza.mid(1).trimmed();
    ++cuenta;
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0) continue;
    const QString numero = pieza.mid(inicioNumero, dosPuntos - inicioNumero).trimmed();
    if (numero.isEmpty() || !core::Es_Numerico(numero)) continue;
    // The piece's number is the program's own label ("Cant2").
    const double n = core::Val_Guardado(numero);
    if (n < 1 || n > kMaximoEntradas || n != int(n)) throw PiezasInvalidas("piece numbered outside 1 to 17");
    valores.insert(int(n), pieza.mid(dosPuntos + 1).trimmed());
  }
  return valores;
}

// The statements a save runs for every transfer, prepared once, and the catalogue look-ups it
// repeats, each key read once: about ten statements compiled for every row made a waste with
// many transfers save in a second.
struct Guardado {
  explicit Guardado(db::Database& base)
      : alta(base.Prepare(QStringLiteral(
            "INSERT OR IGNORE INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve) VALUES (?, ?, ?)"))),
        personas(base.Prepare(QStringLiteral(
            "UPDATE TRANREPE SET trrp_naut_tran = ?, trrp_nom_tran = ?, trrp_naut_acop = ?, trrp_nom_acop = ?, "
            "trrp_naut_tran2 = ?, trrp_nom_tran2 = ? "
            "WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ? AND trrp_clve = ?"))),
        // The people and the company of one transfer in one write, when the company is given.
        personasYEmpresa(base.Prepare(QStringLiteral(
            "UPDATE TRANREPE SET trrp_naut_tran = ?, trrp_nom_tran = ?, trrp_naut_acop = ?, trrp_nom_acop = ?, "
            "trrp_naut_tran2 = ?, trrp_nom_tran2 = ?, trrp_nom_trat = ?, trrp_naut_trat = ?, trrp_domi = ?, "
            "trrp_pais = ?, trrp_enfe = ?, trrp_dlmn = ? "
            "WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ? AND trrp_clve = ?"))),
        borraAnios(base.Prepare(QStringLiteral(
            "DELETE FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_clve_gmrp = ? AND agen_clve_trrp = ?"))),
        anio(base.Prepare(QStringLiteral(
            "INSERT OR REPLACE INTO ANIOGEN (agen_cant, agen_unid, agen_clve, agen_clve_sis, agen_clve_gmrp, "
            "agen_clve_trrp, agen_anio) VALUES (?, ?, 0, ?, ?, ?, ?)"))),
        unidades(base),
        estado(base, core::kSqlEntidadPorNombre),
        municipio(base, core::kSqlMunicipioPorNombre) {}
  db::Statement alta, personas, personasYEmpresa, borraAnios, anio;
  const core::CatalogoUnidades unidades;
  core::Busqueda_Repetida estado, municipio;
};

// The years of one transfer become the ones its cells hold: a year the cells no longer name is
// gone, and cells that name no year at all leave the stored years as they are.
void Guarda_Anios(Guardado& g, const QString& reporte, int residuo, int numero, const CeldasTransferencia& c) {
  const EntradasAnio entradas = Entradas_Anio(c[2], c[3], c[4]);
  if (entradas.piezas == 0) return;
  g.borraAnios.Execute({reporte, residuo, numero});
  for (const EntradaAnio& e : entradas.completas) {
    const QString unidad = g.unidades.Clave(e.unidad);
    if (unidad.isEmpty()) continue;
    // A year named twice keeps the last of its entries.
    g.anio.Execute({core::Lee_Numero(e.cantidad).valor, unidad, reporte, residuo, numero, e.anio});
  }
}

}  // namespace

std::optional<QString> Texto_Residuo_Guardado(db::Database& base, const QString& reporte, int residuo) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrp_id_rp, gmrp_otro_cvre, ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, ctrp_cate, "
                     "ctrp_tipo FROM GEMAREPE INNER JOIN CATRP ON gmrp_id_rp = ctrp_id_rp "
                     "WHERE gmrp_clve_sis = ? AND gmrp_clve = ? ORDER BY gmrp_clve"),
      {reporte, residuo}, db::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  return Texto_Residuo(Campo(rs, "gmrp_id_rp"), Campo(rs, "gmrp_otro_cvre"), Fila_Catalogo_Residuo(rs));
}

QList<Transferencia> Lee_Transferencias(db::Database& base, const QString& reporte, int residuo) {
  QList<Transferencia> lista;
  // The yearly amounts of all the waste's transfers in one query, and each unit, state and
  // municipality looked up once: queries for every transfer made a waste with many of them open
  // in seconds.
  struct Anio {
    QString cantidad, unidad, anio;
  };
  QHash<qlonglong, QList<Anio>> aniosDe;
  {
    db::Recordset anios = base.OpenRecordset(
        QStringLiteral("SELECT agen_clve_trrp, agen_cant, agen_unid, agen_anio FROM ANIOGEN WHERE agen_clve_sis = ? "
                       "AND agen_clve_gmrp = ? ORDER BY agen_clve_trrp, agen_anio"),
        {reporte, residuo}, db::dbOpenSnapshot);
    for (; !anios.Eof(); anios.MoveNext()) {
      const QVariant transferencia = anios.Fields(0).Value();
      bool entero = false;
      const qlonglong numero = transferencia.toLongLong(&entero);
      if (transferencia.isNull() || !entero) continue;
      aniosDe[numero].push_back({Campo(anios, "agen_cant"), Campo(anios, "agen_unid"), Campo(anios, "agen_anio")});
    }
  }
  const core::CatalogoUnidades unidades(base);
  core::Busqueda_Repetida estado(base, QStringLiteral("SELECT ctef_nomb FROM CATENFED WHERE ctef_id = ?"));
  core::Busqueda_Repetida municipio(base, QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"));
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM TRANREPE WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ? ORDER BY trrp_clve"),
      {reporte, residuo}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Transferencia t;
    t.numero = core::Entero_Guardado(Campo(rs, "trrp_clve"));
    t.celdas[1] = QString::number(t.numero);
    int n = 0;
    for (const Anio& a : aniosDe.value(t.numero)) {
      const QString numero = QString::number(++n);
      t.celdas[2] += QStringLiteral("[Cant") + numero + QLatin1Char(':') + a.cantidad + QLatin1Char(']');
      t.celdas[3] += QStringLiteral("[Unid") + numero + QLatin1Char(':') + unidades.Abreviatura(a.unidad) +
                     QLatin1Char(']');
      t.celdas[4] += QStringLiteral("[Año") + numero + QLatin1Char(':') + a.anio + QLatin1Char(']');
    }
    t.celdas[5] = Pieza("Número", Campo(rs, "trrp_naut_tran")) + Pieza("Nombre", Campo(rs, "trrp_nom_tran"));
    t.celdas[6] = Pieza("Número", Campo(rs, "trrp_naut_acop")) + Pieza("Nombre", Campo(rs, "trrp_nom_acop"));
    t.celdas[7] =
        Pieza("Número", Campo(rs, "trrp_naut_tran2")) + Pieza("Nombre", Campo(rs, "trrp_nom_tran2"));
    QString empresa = Pieza("Nombre", Campo(rs, "trrp_nom_trat")) +
                      Pieza("Número", Campo(rs, "trrp_naut_trat")) +
                      Pieza("Domicilio", Campo(rs, "trrp_domi")) + Pieza("País", Campo(rs, "trrp_pais"));
    const QString nombreEstado = estado({Campo(rs, "trrp_enfe")});
    if (!nombreEstado.isEmpty()) {
      empresa += Pieza("Estado", nombreEstado);
      empresa += Pieza("Municipio", municipio({Campo(rs, "trrp_dlmn")}));
    }
    t.celdas[8] = empresa;
    lista << t;
  }
  return lista;
}

EntradasAnio Entradas_Anio(const QString& cantidades, const QString& unidades, const QString& anios) {
  int cuentaC = 0, cuentaU = 0, cuentaA = 0;
  const QMap<int, QString> c = Piezas_Numeradas(cantidades, 4, cuentaC);
  const QMap<int, QString> u = Piezas_Numeradas(unidades, 4, cuentaU);
  const QMap<int, QString> a = Piezas_Numeradas(anios, 3, cuentaA);
  EntradasAnio r;
  r.piezas = std::max({cuentaC, cuentaU, cuentaA});
  for (int n = 1; n <= std::min(r.piezas + 1, kMaximoEntradas); ++n) {
    // Read as typed: a quantity or a year that is no number is refused, never skipped or stored
    // as another number.
    const QVariant cantidad = core::Valor_Numero(c.value(n), QStringLiteral("Cantidad %1").arg(n));
    const QString unidad = u.value(n);
    const QVariant anio = core::Valor_Numero(a.value(n), QString::fromUtf8("Año de generación %1").arg(n));
    // An empty year is no year: it would be stored as year 0.
    if (cantidad.isNull() || unidad.isEmpty() || anio.isNull()) continue;
    // A year is kept as its whole part; one too large for the column is refused, never stored as
    // another year.
    const std::optional<qint64> entero =
        core::Entero_En_Rango(anio.toDouble(), 0, std::numeric_limits<int>::max());
    if (!entero)
      throw core::ErrorSistema(6,
                               QString::fromUtf8("Año de generación %1: \"%2\". El año es demasiado grande.")
                                   .arg(n)
                                   .arg(a.value(n).trimmed()));
    r.completas << EntradaAnio{n, core::Texto_Numero(cantidad), unidad, int(*entero)};
  }
  return r;
}

void Guarda_Transferencias(db::Database& base, const QString& reporte, int residuo,
                           const QList<Transferencia>& renglones) {
  db::Transaccion transaccion(base);
  if (Consulta_Uno(base,
                   QStringLiteral("SELECT gmrp_clve FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?"),
                   {reporte, residuo})
          .isEmpty())
    throw ResiduoInexistente("the waste is no longer stored");
  Guardado g(base);
  const QString numero = QStringLiteral("Número"), nombre = QStringLiteral("Nombre"),
                domicilio = QStringLiteral("Domicilio"), pais = QStringLiteral("País"),
                etiquetaEstado = QStringLiteral("Estado"), etiquetaMunicipio = QStringLiteral("Municipio");
  for (const Transferencia& t : renglones) {
    const QVariantList clave{reporte, residuo, t.numero};
    const auto& c = t.celdas;
    g.alta.Execute(clave);
    // Every cell is stored as it stands: an optional cell the user emptied is emptied in the
    // table too, or the old value would come back at the next opening.
    QVariantList valores;
    for (int col : {5, 6, 7}) {
      const QList<core::PiezaEtiqueta> piezas = core::Lee_Piezas_Etiqueta(c[col]);
      valores << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, numero)) << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, nombre));
    }
    if (c[8].isEmpty()) {
      g.personas.Execute(valores << clave);
    } else {
      const QList<core::PiezaEtiqueta> piezas = core::Lee_Piezas_Etiqueta(c[8]);
      const QString estado = g.estado({core::Valor_Etiqueta(piezas, etiquetaEstado)});
      // The municipality belongs to the state: without one of them, or with a name the state
      // does not have, the stored code would name a municipality of another state.
      const QString municipio = core::Valor_Etiqueta(piezas, etiquetaMunicipio);
      const QString codigoMunicipio =
          estado.isEmpty() || municipio.isEmpty() ? QString() : g.municipio({municipio, estado});
      valores << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, nombre)) << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, numero))
              << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, domicilio)) << Nulo_Si_Vacio(core::Valor_Etiqueta(piezas, pais))
              << Nulo_Si_Vacio(estado) << Nulo_Si_Vacio(codigoMunicipio);
      g.personasYEmpresa.Execute(valores << clave);
    }
    Guarda_Anios(g, reporte, residuo, t.numero, c);
  }
  transaccion.Commit();
}

void Elimina_Transferencia(db::Database& base, const QString& reporte, int residuo, int numero) {
  db::Transaccion transaccion(base);
  const QVariantList clave{reporte, residuo, numero};
  base.Execute(
      QStringLiteral("DELETE FROM TRANREPE WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ? AND trrp_clve = ?"),
      clave, db::dbFailOnError);
  // Yearly quantities of a deleted transfer would surface again under a new transfer that takes
  // its number.
  base.Execute(
      QStringLiteral(
          "DELETE FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_clve_gmrp = ? AND agen_clve_trrp = ?"),
      clave, db::dbFailOnError);
  transaccion.Commit();
}

}  // namespace zqv::sec4
