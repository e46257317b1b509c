/*
 * Reads and writes the inputs and products of the open report, and holds the small rules that
 * classify inputs and activities. A grid row keeps its consumption points and storage forms as
 * comma-separated cells, while the database keeps them as rows of their own; Lee_Insumos joins
 * those rows into cells and the two save functions split the cells again. The text of a storage
 * form is therefore a format shared by reader and writer, and a change on one side has to be made
 * on the other. Saving replaces the stored rows as a whole inside a transaction, and the report is
 * the one named by gsReporte[0].
 */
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

// Blank pieces are dropped, so "A, ,B," gives "A" and "B", and an empty cell gives an empty list.
// The comma is the only separator, so an element cannot contain one.
QStringList Separa_Elementos(const QString& celda) {
  QStringList elementos;
  for (const QString& parte : celda.split(QLatin1Char(','))) {
    const QString item = parte.trimmed();
    if (!item.isEmpty()) elementos << item;
  }
  return elementos;
}

// Takes apart one storage form in the text shape Lee_Insumos builds. "XX[500 kg]" gives code XX,
// capacity 500 and unit kg; "XX[kg]" gives the unit alone; "OF:Silo" gives code OF and otra
// "Silo". Parts that are missing stay empty, and a missing closing bracket is tolerated.
FormaAlmacenamiento Separa_Forma_Almacenamiento(const QString& item) {
  FormaAlmacenamiento forma;
  forma.codigo = item.trimmed();
  const int corchete = forma.codigo.indexOf(QLatin1Char('['));
  if (corchete >= 0) {
    QString dentro = forma.codigo.mid(corchete + 1);
    if (dentro.endsWith(QLatin1Char(']'))) dentro.chop(1);
    dentro = dentro.trimmed();
    // The first blank parts capacity from unit, so the unit may have blanks of its own. Without a
    // blank the whole content is the unit, which is how a capacity of nothing or 0 is written.
    const int blanco = dentro.indexOf(QLatin1Char(' '));
    if (blanco >= 0) {
      forma.capacidad = dentro.left(blanco).trimmed();
      forma.unidad = dentro.mid(blanco + 1).trimmed();
    } else {
      forma.unidad = dentro;
    }
    forma.codigo = forma.codigo.left(corchete).trimmed();
  }
  // The colon is looked for after the bracket has been cut off, and finding one clears capacity
  // and unit: "OF:Silo[5 kg]" ends as code OF and otra "Silo" only.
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

// Reads the inputs of one kind in numeric order, then fills their point and storage cells from two
// further lists. The rows are matched in memory by input number, and the hash holds positions in
// renglones rather than pointers, so they stay valid while the vector grows. With no inputs it
// returns before reading those lists.
std::vector<RenglonInsumo> Lee_Insumos(const QString& tipo) {
  auto& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  // The diagram's processes are read by report through it.
  core::Crea_Indices_Procesos(base);
  std::vector<RenglonInsumo> renglones;
  // The inputs by their number as the database compares texts (case-folded; Null as ""): the
  // last input of each number, and before each input the one of its number read before it.
  QHash<QString, size_t> ultimoDeNumero;
  std::vector<size_t> anteriorDeNumero;
  constexpr size_t kNinguno = size_t(-1);
  {
    // Each list is read forward, row by row, none held whole.
    db::Lectura rs = base.Lee(
        // The inputs are numbered 1, 2, ... as text: read as numbers, the tenth comes after the ninth.
        QStringLiteral("SELECT m.mapri_clve, m.mapri_ncom, m.mapri_nqui, m.mapri_cas, m.mapri_fis, m.mapri_cant, "
                       "(SELECT u.ctun_abre FROM CATUNID u WHERE u.ctun_clve = m.mapri_unid) "
                       "FROM MATPRI m WHERE m.mapri_clve_sis = ? AND m.mapri_tipo = ? "
                       "ORDER BY CAST(m.mapri_clve AS INTEGER), m.rowid"),
        {clave, tipo});
    while (rs.Siguiente()) {
      auto campo = [&](int i) { return core::Texto_Campo(rs.Valor(i)); };
      const QString numero = campo(0).toCaseFolded();
      auto ultimo = ultimoDeNumero.find(numero);
      // Inputs that share a number are chained backwards through anteriorDeNumero. If rows 0 and 2
      // both have number "1", the hash ends at 2, the entry for 2 is 0 and the entry for 0 is
      // kNinguno. The link to the earlier row has to be saved before the hash entry is
      // overwritten.
      if (ultimo == ultimoDeNumero.end()) ultimo = ultimoDeNumero.insert(numero, kNinguno);
      anteriorDeNumero.push_back(*ultimo);
      *ultimo = renglones.size();
      // The values are given by position, so their order must follow the fields of RenglonInsumo.
      // The two empty texts are the cells filled in below.
      renglones.push_back({campo(1), campo(2), campo(3), QString(), campo(4), QString(), campo(5), campo(6)});
    }
  }
  if (renglones.empty()) return renglones;

  // Each input's points and storage forms in stored order, each list read whole in one pass over
  // its index and matched to the inputs here: a join led by the inputs sought every input's rows
  // in the index, and those seeks cost more per row the larger the report. Each row's items are
  // appended to its cell as they come, without a list of them to join.
  auto lista = [&](const QString& sql, const std::function<QString(const db::Lectura&)>& elemento,
                   QString RenglonInsumo::*celda) {
    db::Lectura rs = base.Lee(sql, {clave, tipo});
    while (rs.Siguiente()) {
      const QVariant numero = rs.Valor(0);
      // A row with a Null number belongs to no input, as a Null equals nothing in a join. It must
      // be skipped here because Texto_Campo's text would otherwise be looked up, and inputs with a
      // Null number are filed under "".
      if (numero.isNull()) continue;
      const auto de = ultimoDeNumero.constFind(core::Texto_Campo(numero).toCaseFolded());
      if (de == ultimoDeNumero.cend()) continue;
      const QString item = elemento(rs);
      if (item.isEmpty()) continue;
      // Walks the whole chain, so every input with this number receives the item, not just the
      // last one read.
      for (size_t i = *de; i != kNinguno; i = anteriorDeNumero[i]) {
        QString& texto = renglones[i].*celda;
        if (!texto.isEmpty()) texto += QLatin1Char(',');
        texto += item;
      }
    }
  };

  // A point names its process by number; every diagram row of that number counts, in stored
  // order, as a join on the number found them, and their names go together. A whole number (the
  // column's kind) equals only a whole number; any other stored value only the same value.
  QHash<qint64, QString> nombresDeNumero;
  QHash<QString, QString> nombresDeOtroValor;
  // The leading letter keeps numbers and texts apart: the number 2.5 becomes "r2.5" and the text
  // "2.5" becomes "t2.5", which never match. Seventeen digits are enough to tell any two different
  // doubles apart.
  const auto otroValor = [](const QVariant& v) {
    return v.typeId() == QMetaType::Double ? QLatin1Char('r') + QString::number(v.toDouble(), 'g', 17)
                                           : QLatin1Char('t') + v.toString();
  };
  const auto esEntero = [](const QVariant& v) {
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
  };
  {
    db::Lectura rs = base.Lee(
        QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
        {clave});
    while (rs.Siguiente()) {
      const QVariant numero = rs.Valor(0);
      const QString nombre = core::Texto_Campo(rs.Valor(1));
      if (numero.isNull() || nombre.isEmpty()) continue;
      // Names that share a process number pile up in one text: two rows numbered 4 with names 1.1
      // and 1.2 give "1.1,1.2", which a point to process 4 adds to its cell in one go.
      QString& nombres = esEntero(numero) ? nombresDeNumero[numero.toLongLong()] : nombresDeOtroValor[otroValor(numero)];
      if (!nombres.isEmpty()) nombres += QLatin1Char(',');
      nombres += nombre;
    }
  }
  // Read in the index's order, each input's points come together and in stored order.
  lista(
      QStringLiteral("SELECT p.pcon_clve_mapri, p.pcon_ptem FROM PCONSUM p "
                     "WHERE p.pcon_clve_sis = ? AND p.pcon_tipo = ? ORDER BY p.pcon_clve_mapri, p.rowid"),
      [&](const db::Lectura& rs) {
        // A point without a process is taken as process 0.
        const QVariant numero = rs.Valor(1);
        // When there is no process 0 either, the lookup gives an empty text and the point is left
        // out of the cell.
        if (numero.isNull()) return nombresDeNumero.value(0);
        return esEntero(numero) ? nombresDeNumero.value(numero.toLongLong())
                                : nombresDeOtroValor.value(otroValor(numero));
      },
      &RenglonInsumo::puntos);
  lista(
      QStringLiteral("SELECT f.fain_clve_mapri, f.fain_falm, f.fain_otra, f.fain_ccap, f.fain_ucap FROM FORALMIN f "
                     "WHERE f.fain_clve_sis = ? AND f.fain_clve_tipo = ? ORDER BY f.fain_clve_mapri, f.rowid"),
      [](const db::Lectura& rs) {
        QString item = core::Texto_Campo(rs.Valor(1));
        // "OF" is shown only together with its description, as "OF:" and the text. Without one the
        // item is empty and the list skips it.
        if (item == QLatin1String("OF")) {
          const QString otra = core::Texto_Campo(rs.Valor(2)).trimmed();
          item = otra.isEmpty() ? QString() : QStringLiteral("OF:") + otra;
        } else if (const QString unidad = core::Texto_Campo(rs.Valor(4)).trimmed(); !unidad.isEmpty()) {
          // A capacity stored with its unit (a restored file may bring one) is shown in the form the
          // save reads back, so that saving the table again keeps it instead of writing 0 over it.
          const QString capacidad = core::Texto_Campo(rs.Valor(3)).trimmed();
          // Capacity 500 with unit kg gives "XX[500 kg]". An empty or 0 capacity gives "XX[kg]",
          // which Separa_Forma_Almacenamiento reads back as a unit without capacity, and the save
          // then stores as "0".
          item += u'[' + (capacidad.isEmpty() || capacidad == u"0" ? unidad : capacidad + u' ' + unidad) + u']';
        }
        return item;
      },
      &RenglonInsumo::almacen);
  return renglones;
}

// Replaces the inputs of one kind, with their points and storage forms, by the rows given. Inputs
// are numbered again from 1 in the order received, so the three tables must be rewritten together:
// old points or forms left behind would attach to whichever input now has their number.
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
      // Names are trimmed and put in upper case here and looked up in upper case below, so "1a"
      // typed in a cell finds process "1A".
      const QString subn = core::Texto_Campo(rs.Fields(0).Value()).trimmed().toUpper();
      if (!procesos.contains(subn) && !rs.Fields(1).Value().isNull())
        procesos.insert(subn, rs.Fields(1).Value().toInt());
    }
    rs.Close();
  }

  std::vector<QVariantList> insumos, puntos, formas;
  int numero = 0;
  for (const RenglonInsumo& r : renglones) {
    const QString mapri = QString::number(++numero);
    QString nqui = r.nqui.trimmed();
    QString cas = r.cas.trimmed();
    // An input with neither chemical name nor CAS number is stored with "NA" as its chemical name,
    // a value the classification functions below do not count as a name.
    if (nqui.isEmpty() && cas.isEmpty()) nqui = QStringLiteral("NA");
    insumos.push_back({clave, mapri, tipo, r.ncom.trimmed(), nqui, cas, r.fis.trimmed(),
                       core::Valor_Numero(r.cant, QStringLiteral("Consumo anual")), unidades.Clave(r.unid)});
    for (const QString& item : Separa_Elementos(r.puntos)) {
      const auto encontrado = procesos.constFind(item.toUpper());
      // A name that matches no process still produces a row, with a Null process. Lee_Insumos
      // takes such a point as process 0, so the name typed is not kept.
      puntos.push_back({clave, mapri, tipo, encontrado == procesos.cend() ? QVariant() : QVariant(*encontrado)});
    }
    // The forms are numbered from 1 within each input, following their order in the cell.
    int orden = 0;
    for (const QString& item : Separa_Elementos(r.almacen)) {
      const FormaAlmacenamiento f = Separa_Forma_Almacenamiento(item);
      formas.push_back({clave, mapri, tipo, ++orden, f.codigo, Nulo_Si_Vacio(f.otra),
                        f.capacidad.isEmpty() ? QStringLiteral("0") : f.capacidad, Nulo_Si_Vacio(f.unidad)});
    }
  }
  const QString columnasInsumo = QStringLiteral(
      "mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, mapri_cas, mapri_fis, mapri_cant, "
      "mapri_unid");
  const QString columnasPunto = QStringLiteral("pcon_clve_sis, pcon_clve_mapri, pcon_tipo, pcon_ptem");
  const QString columnasForma = QStringLiteral(
      "fain_clve_sis, fain_clve_mapri, fain_clve_tipo, fain_clve, fain_falm, fain_otra, fain_ccap, fain_ucap");

  // All the rows are built before the transaction opens, so an error while converting a cell
  // happens before any stored row is deleted. The three tables then change together at Commit.
  db::Transaccion transaccion(base);
  core::Reescribe_Filas(base,
                        {{QStringLiteral("MATPRI"), columnasInsumo,
                          QStringLiteral("mapri_clve_sis = ? AND mapri_tipo = ?"), insumos},
                         {QStringLiteral("PCONSUM"), columnasPunto,
                          QStringLiteral("pcon_clve_sis = ? AND pcon_tipo = ?"), puntos},
                         {QStringLiteral("FORALMIN"), columnasForma,
                          QStringLiteral("fain_clve_sis = ? AND fain_clve_tipo = ?"), formas}},
                        {clave, tipo});
  transaccion.Commit();
}

// Replaces all the products of the report and their storage forms. Products keep the number they
// bring in r.numero instead of being renumbered, and the forms carry the same number, which is
// their only tie to the product.
void Guarda_Productos_Base(const std::vector<RenglonProducto>& renglones) {
  auto& base = core::G().gdbBase;
  const QString clave = core::G().gsReporte[0];
  const int largo = core::Largo_Campo(base, QStringLiteral("ALMAPROD"), QStringLiteral("almp_clve"));
  // When no positive length is obtained for the column, 255 is the limit. It is used below to cut
  // a storage code that is too long.
  const int largoCodigo = largo > 0 ? largo : 255;
  const core::CatalogoUnidades unidades(base);

  std::vector<QVariantList> productos, formas;
  productos.reserve(renglones.size());
  for (const RenglonProducto& r : renglones) {
    productos.push_back({clave, r.numero, r.nomb, r.nqui, r.esfi,
                         core::Numero_O_Cero(r.capp, QStringLiteral("Capacidad de producción instalada")),
                         core::Numero_O_Cero(r.cant, QStringLiteral("Cantidad de producción anual")),
                         unidades.Clave(r.unid)});
    for (const QString& item : Separa_Elementos(r.almacen)) {
      // Here only the colon is interpreted: "OF:Silo" gives code OF and the text "Silo", while an
      // item without a colon is taken whole as the code, with a Null beside it. A colon with
      // nothing after it gives an empty text, not Null.
      const int dosPuntos = item.indexOf(QLatin1Char(':'));
      const QString codigo = dosPuntos >= 0 ? item.left(dosPuntos).trimmed() : item;
      const QVariant otro = dosPuntos >= 0 ? QVariant(item.mid(dosPuntos + 1).trimmed()) : QVariant();
      formas.push_back({clave, r.numero, codigo.left(largoCodigo), otro});
    }
  }
  db::Transaccion transaccion(base);
  // The products' storage forms are deleted before the products and written after them.
  core::Reescribe_Filas(base,
                        {{QStringLiteral("PRODUCTO"),
                          QStringLiteral("prod_clve_sis, prod_clve, prod_nomb, prod_nqui, prod_esfi, prod_capp, "
                                         "prod_cant, prod_unid"),
                          QStringLiteral("prod_clve_sis = ?"), productos},
                         {QStringLiteral("ALMAPROD"),
                          QStringLiteral("almp_clve_sis, almp_clve_prod, almp_clve, almp_otro"),
                          QStringLiteral("almp_clve_sis = ?"), formas}},
                        {clave});
  transaccion.Commit();
}

// An input counts as fuel when its commercial or chemical name equals a keyword whole, ignoring
// case: the keyword "diesel" matches "Diesel" but not "Diesel industrial". Names are not trimmed
// here. "ND" and "NA" in the chemical name are not compared.
bool Es_Insumo_Combustible(const QString& ncom, const QString& nqui, const QStringList& palabrasClave) {
  const QString comercial = ncom.toLower();
  const QString quimico = nqui.toLower();
  const bool quimicoCuenta = quimico != QLatin1String("nd") && quimico != QLatin1String("na");
  for (const QString& palabra : palabrasClave) {
    // An empty keyword would equal an empty name and turn an unnamed input into a fuel.
    if (palabra.isEmpty()) continue;
    if (comercial.compare(palabra, Qt::CaseInsensitive) == 0) return true;
    if (quimicoCuenta && quimico.compare(palabra, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Unlike the fuel test, this looks for "agua" or "h2o" anywhere in a name, so "Agua tratada"
// counts. The chemical name is ignored when it is "ND" or "NA".
bool Es_Insumo_Agua(const QString& ncom, const QString& nqui) {
  auto contiene = [](const QString& t) {
    return t.contains(QLatin1String("agua"), Qt::CaseInsensitive) ||
           t.contains(QLatin1String("h2o"), Qt::CaseInsensitive);
  };
  const QString quimico = nqui.toLower();
  return contiene(ncom) ||
         (quimico != QLatin1String("nd") && quimico != QLatin1String("na") && contiene(nqui));
}

// The code must match an entry exactly, including its case and without surrounding blanks; an
// empty or unlisted activity gives false. The two functions after this one compare in the same
// way.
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

// An activity that is not in the catalogue gives an empty text, the same result as one stored
// without a jurisdiction, so a caller cannot tell the two apart.
QString Jurisdiccion_Actividad(const QString& actividad) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctca_juris FROM CATCLAMB WHERE ctca_clve = ?"), {actividad}, db::dbOpenSnapshot);
  const QString juris = rs.Eof() ? QString() : core::Texto_Campo(rs.Fields(0).Value()).trimmed();
  rs.Close();
  return juris;
}

// Result and message are kept under the same criterion number, and both are written so that an
// earlier message does not stay beside the new result.
void Registra_Criterio_No_Aplicable(short n) {
  core::Registra_Resultado_Criterio(n, QStringLiteral("0"));
  core::Actualiza_Mensaje_Criterio(n, QStringLiteral("Critreio no aplicable a este establecimiento"));
}

}  // namespace zqv::sec1
