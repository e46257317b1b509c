/*
 * Stores a diagram in the NODOS, LINKS, DESCPRO and TRANSFEREN tables of the open report and draws
 * it again from them. A save walks the model by index, writes connectors, processes and links,
 * then deletes the rows of whatever is no longer drawn, all in one transaction. A load first
 * removes repeated node rows, adds nodes to the model, and ties links through a map from stored
 * index to new index. Both directions rely on the fixed offsets of a process's block, where the
 * box is followed by its flag, label and transfer nodes. The remaining functions clear out rows
 * whose process and node no longer match, and turn link points and treatment codes into text and
 * back.
 */
#include "sections/sec1/diagrama/AlmacenDiagrama.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <optional>

#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::diagrama {

namespace {

using db::Database;
using db::dbFailOnError;
using db::dbOpenSnapshot;

// True is stored as -1; the load takes anything other than 0 as true, so either sign reads back
// well.
QVariant SiNo(bool b) { return b ? -1 : 0; }
// DESCPRO and TRANSFEREN keep their switches as the texts SI and NO, unlike the -1 and 0 of NODOS
// and LINKS. The load counts only an exact "SI" as set, so Null and other texts read as off.
QString Flag(bool activo) { return activo ? QStringLiteral("SI") : QStringLiteral("NO"); }

// The number of a stored process as the look-ups compare it: Null counts as 0.

// A stored process node and a process row describe the same process when the number shown and
// the database number agree. The shown number is compared trimmed on both sides: the process row
// keeps it trimmed while the node row keeps it as typed, and a blank typed around a number must
// not part a process from its rows.
bool Mismo_Proceso(const QVariant& nump, const QVariant& ptemNodo, const QVariant& subn, const QVariant& ptemProceso) {
  // Both halves must agree: a node with " 3.1 " and number 4 matches a process row with "3.1" and
  // 4, but not one with "3.1" and 5.
  return core::Texto_O_Vacio(nump).trimmed() == core::Texto_O_Vacio(subn).trimmed() &&
         core::Val_Guardado(ptemNodo) == core::Val_Guardado(ptemProceso);
}

// A text read as a whole number the way a 16-bit integer takes it: nearest, halves to even.
short Entero16(const QString& texto) {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double v = std::nearbyint(core::Val_Guardado(texto));
  // The range is tested after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
  // 32768 and throws, which ends the save and undoes it.
  if (v < -32768 || v > 32767) throw core::ErrorSistema::Desbordamiento();
  return short(v);
}

// Plain decimal text of a single-precision coordinate: "1200", "12.5", never an exponent.
QString Coordenada(float valor) {
  // Seven significant digits are about what a float holds, so 12.5 stays "12.5" without the noise
  // digits of the wider double.
  QString t = QString::number(double(valor), 'g', 7);
  if (t.contains(QLatin1Char('e'))) {
    // Large and tiny values come out of 'g' with an exponent, so they are written again in fixed
    // form: 12345678 goes from "1.234568e+07" to "12345678.0000000", and the trimming leaves
    // "12345678".
    t = QString::number(double(valor), 'f', 7);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // The zeros stop at the point, which goes last; a value that rounds to "0.0000000" ends as
    // "0".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  // QString::number writes a point as decimal mark whatever the locale, so the comma stays free to
  // part the entries in Puntos_A_Texto.
  return t;
}

// What a process row adds to its node: the database number, the number shown, and nine SI/NO
// flags, flags[i] belonging to the node at box + 1 + i.
struct FilaProceso {
  QVariant ptem, subn;
  std::array<QVariant, 9> flags;
};

// Rows come in rowid order, so when two rows describe the same process the searches that take the
// first match find the oldest one, the same row GuardaFilaProceso updates.
std::vector<FilaProceso> Lee_Procesos(int clave) {
  std::vector<FilaProceso> filas;
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT * FROM DESCPRO WHERE depro_clve_sis = ? AND depro_diag = ? ORDER BY rowid"),
      {core::Clave_Reporte(), clave}, dbOpenSnapshot);
  // The order is that of the nine nodes after the box and must stay equal to the column order in
  // GuardaFilaProceso; swapping two names here would show one flag as another.
  static const char* kFlags[9] = {"depro_mapr", "depro_comb", "depro_agua", "depro_ener", "depro_aire",
                                  "depro_rpel", "depro_rsol", "depro_suel", "depro_ares"};
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaProceso f;
    f.ptem = rs[QStringLiteral("depro_ptem")];
    f.subn = rs[QStringLiteral("depro_subn")];
    for (int i = 0; i < 9; ++i) f.flags[i] = rs[QLatin1String(kFlags[i])];
    filas.push_back(std::move(f));
  }
  return filas;
}

// The key of a node row with the two values Mismo_Proceso compares; geometry and style are left
// out because the clean-ups need only these.
struct FilaNodo {
  qint64 clve = 0;
  QVariant nump, ptem;
};

// The condition is pasted into the SQL, so it must be fixed text with a ? for each entry of
// valores. Nothing here filters by nodo_tag; a caller that wants process rows only has to say so
// in the condition. The lowest key comes first, which decides which repeated node survives.
std::vector<FilaNodo> Lee_Nodos_Proceso(const QString& condicion, const QVariantList& valores) {
  std::vector<FilaNodo> filas;
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT nodo_clve, nodo_nump, nodo_ptem FROM NODOS WHERE ") + condicion +
          QStringLiteral(" ORDER BY nodo_clve"),
      valores, dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    filas.push_back({rs[QStringLiteral("nodo_clve")].toLongLong(), rs[QStringLiteral("nodo_nump")],
                     rs[QStringLiteral("nodo_ptem")]});
  return filas;
}

// Deletes by key alone, so the caller must have picked the key from rows of the open report.
void Borra_Nodo(qint64 clve) {
  core::G().gdbBase.Execute(QStringLiteral("DELETE FROM NODOS WHERE nodo_clve = ?"), {clve}, dbFailOnError);
}

// The treatment codes a transfer node's text names, and the column of each.
struct CodigoTransferencia {
  // The three letters searched for in the node's text, with upper and lower case told apart.
  const char* codigo;
  const char* columna;
};
// This order only sets the order of columns in the SQL, as GuardaTransferencia builds the column
// and value lists side by side; the drawn order is that of kCodigosDibujo.
constexpr CodigoTransferencia kCodigosGuardado[8] = {{"REU", "tran_ru"}, {"REC", "tran_re"}, {"COP", "tran_oe"},
                                                    {"ALC", "tran_al"}, {"TRA", "tran_tt"}, {"INC", "tran_in"},
                                                    {"DIF", "tran_df"}, {"OTR", "tran_of"}};
// The order in which a drawn transfer lists its codes.
constexpr CodigoTransferencia kCodigosDibujo[8] = {{"REU", "tran_ru"}, {"REC", "tran_re"}, {"COP", "tran_oe"},
                                                  {"TRA", "tran_tt"}, {"DIF", "tran_df"}, {"INC", "tran_in"},
                                                  {"ALC", "tran_al"}, {"OTR", "tran_of"}};

// --- Save ---

const QString kColumnasNodo = QStringLiteral(
    "nodo_clve_sis, nodo_diag, nodo_Left, nodo_Top, nodo_Width, nodo_Height, nodo_index_g, nodo_Logical, "
    "nodo_Selectable, nodo_xScrollable, nodo_yScrollable, nodo_Sizeable, nodo_Moveable, nodo_Hidden, "
    "nodo_Transparent, nodo_Shape, nodo_ShapeOrientation, nodo_PicturePosition, nodo_Alignment, nodo_AutoSize, "
    "nodo_DrawStyle, nodo_DrawWidth, nodo_FillColor, nodo_DrawColor, nodo_ForeColor, nodo_FontName, "
    "nodo_FontSize, nodo_FontBold, nodo_FontItalic, nodo_FontUnderline, nodo_FontStrikethrough, nodo_Marked, "
    "nodo_UserData, nodo_Text, nodo_tag, nodo_Key, nodo_ToolTip, nodo_nump, nodo_ptem");

// The 39 values must follow kColumnasNodo one by one, since the INSERT and the UPDATE bind by
// position. A new column needs its name, its value here in the same place, and the count given to
// Marcadores. The index is the node's place in this save, which LINKS uses to name its ends; nump
// and ptem are Null for a connector.
QVariantList Valores_Nodo(const Nodo& n, int clave, int indice, const QVariant& nump, const QVariant& ptem) {
  return {core::Clave_Reporte(),
          clave,
          n.left,
          n.top,
          n.width,
          n.height,
          indice,
          SiNo(n.logical),
          SiNo(n.selectable),
          SiNo(n.xScrollable),
          SiNo(n.yScrollable),
          SiNo(n.sizeable),
          SiNo(n.moveable),
          SiNo(n.hidden),
          SiNo(n.transparent),
          n.shape,
          n.shapeOrientation,
          n.picturePosition,
          n.alignment,
          n.autoSize,
          n.drawStyle,
          n.drawWidth,
          qlonglong(n.fillColor),
          qlonglong(n.drawColor),
          qlonglong(n.foreColor),
          n.fuente.nombre,
          n.fuente.tamano,
          SiNo(n.fuente.negrita),
          SiNo(n.fuente.cursiva),
          SiNo(n.fuente.subrayado),
          SiNo(n.fuente.tachado),
          SiNo(n.marked),
          qlonglong(n.userData),
          n.text,
          n.tag,
          n.key,
          n.toolTip,
          nump,
          ptem};
}

// Marcadores(3) gives "?, ?, ?"; the count must equal the number of columns in the statement.
QString Marcadores(int n) {
  QStringList m;
  for (int i = 0; i < n; ++i) m << QStringLiteral("?");
  return m.join(QStringLiteral(", "));
}

// One run of a save. While it writes, it notes the process numbers and transfers it stored, and
// the clean-up at the end deletes what is not in those notes. It opens no transaction for the run
// as a whole; the caller holds it.
class Guardado {
 public:
  Guardado(Diagrama& d, int clave) : d_(d), clave_(clave) {}

  // The clean-up steps come last because they compare stored rows with what GuardaProceso has just
  // written and noted. Run earlier, they would find the notes empty and delete processes that are
  // still drawn.
  void Ejecuta() {
    // Connectors have no number to find their old row by, so they are dropped and inserted anew;
    // process rows are updated in place and keep their nodo_clve.
    core::G().gdbBase.Execute(
        QStringLiteral(
            "DELETE FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ? AND nodo_tag = 'Conector'"),
        {core::Clave_Reporte(), clave_}, dbFailOnError);
    // Prepared once and used for each connector and each process that has no row yet.
    insertaNodo_.emplace(core::G().gdbBase.Prepare(QStringLiteral("INSERT INTO NODOS (") + kColumnasNodo +
                                                   QStringLiteral(") VALUES (") + Marcadores(39) +
                                                   QStringLiteral(")")));
    // Nodes count from 1. Only the two tags are acted on here; the flag, label and transfer nodes
    // of a process are reached from its box by offset.
    for (int i = 1; i <= d_.Count(); ++i) {
      const QString& tag = d_.Node(i).tag;
      if (tag == QLatin1String("Conector"))
        insertaNodo_->Execute(Valores_Nodo(d_.Node(i), clave_, i, QVariant(), QVariant()));
      else if (tag == QLatin1String("Proceso"))
        GuardaProceso(i);
    }
    // The links store the same indexes i that the loop above wrote to nodo_index_g, so the model
    // must not gain or lose nodes between the two steps.
    GuardaEnlaces();
    // This step drops node and process rows that do not match each other in number and shown text;
    // the next one goes by the numbers drawn in this save.
    Elimina_Procesos_Borrados(clave_);
    QuitaProcesosBorrados();
    QuitaTransferenciasSobrantes();
  }

 private:
  // Writes one process from its box index b: the node row, the DESCPRO row and one TRANSFEREN row
  // per shown, tagged transfer. The label's tag holds the database number and decides between
  // keeping that number and taking a new one.
  void GuardaProceso(int b) {
    Nodo& caja = d_.Node(b);
    Nodo& etiqueta = d_.Node(b + kDesplazamientoEtiqueta);
    QString s = etiqueta.tag;
    std::optional<qint64> fila;
    // A numeric tag is a number given by an earlier save or load. If no node row carries it any
    // more, fila stays empty and the row is inserted under the same number.
    if (core::Es_Numerico(s)) {
      auto rs = core::G().gdbBase.OpenRecordset(
          QStringLiteral(
              "SELECT nodo_clve FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ? AND nodo_ptem = ? "
              "ORDER BY nodo_clve LIMIT 1"),
          {core::Clave_Reporte(), clave_, s}, dbOpenSnapshot);
      if (!rs.Eof()) fila = rs[QStringLiteral("nodo_clve")].toLongLong();
    } else {
      // A process without a number yet takes the next free one; its row cannot exist, so no
      // look-up is made.
      s = QString::number(Siguiente_Numero_De_Proceso());
    }
    // Brings the number to one spelling, so a tag "12.0" is stored as "12"; a number outside 16
    // bits throws here, before this process's rows are written.
    const short n = Entero16(s);
    const QString ptem = QString::number(n);
    const QVariantList valores = Valores_Nodo(caja, clave_, b, etiqueta.text, ptem);
    if (fila) {
      QStringList asignaciones;
      // Splitting works because the names in kColumnasNodo are parted by exactly a comma and one
      // blank; another spacing would leave blanks or joined names in the SET list.
      for (const QString& c : kColumnasNodo.split(QStringLiteral(", "))) asignaciones << c + QStringLiteral(" = ?");
      core::G().gdbBase.Execute(QStringLiteral("UPDATE NODOS SET ") +
                                    asignaciones.join(QStringLiteral(", ")) +
                                    QStringLiteral(" WHERE nodo_clve = ?"),
                                valores + QVariantList{*fila}, dbFailOnError);
    } else {
      insertaNodo_->Execute(valores);
    }
    // The model keeps the number, so the next save finds this row and updates it instead of adding
    // a second process.
    etiqueta.tag = ptem;
    // Without this note QuitaProcesosBorrados would take the process as erased and delete its rows
    // and data.
    dibujados_.insert(n);

    // Both may end up true: a process with one shown transfer tagged Total and another tagged
    // Parcial gets SI in depro_trat and in depro_trap.
    bool parcial = false, total = false;
    for (int t = 0; t < 3; ++t) {
      const Nodo& nodo = d_.Node(b + kDesplazamientoTransferencia + t);
      if (nodo.hidden) continue;
      if (nodo.tag == QLatin1String("Total")) total = true;
      if (nodo.tag == QLatin1String("Parcial")) parcial = true;
    }
    GuardaFilaProceso(b, n, parcial, total);
    for (int t = 0; t < 3; ++t) {
      const Nodo& nodo = d_.Node(b + kDesplazamientoTransferencia + t);
      // Only a transfer tagged total or partial is one; a shown node without either keeps no row.
      if (nodo.hidden || (nodo.tag != QLatin1String("Total") && nodo.tag != QLatin1String("Parcial"))) continue;
      // The position t selects the destination, so transfer node t and entry t of
      // Destinos_Transferencia belong together; Aplica_Transferencia makes the same pairing
      // backwards.
      GuardaTransferencia(n, Destinos_Transferencia()[t], nodo);
    }
  }

  // Updates the process's row and inserts one when there was none. The same value list serves both
  // statements, since each names the 13 data columns in the same order and the report, diagram and
  // number last.
  void GuardaFilaProceso(int b, short n, bool parcial, bool total) {
    QVariantList valores{d_.Node(b).text.trimmed(), d_.Node(b + kDesplazamientoEtiqueta).text.trimmed()};
    // A flag is simply whether its node is shown: a hidden node at b + 3 stores NO in the third
    // flag column, depro_agua.
    for (int i = 1; i <= 9; ++i) valores << Flag(!d_.Node(b + i).hidden);
    valores << Flag(parcial) << Flag(total);
    // The inner SELECT limits the change to the oldest row, so a number stored twice does not get
    // the same data written over both rows.
    const int cambiadas = core::G().gdbBase.Execute(
        QStringLiteral(
            "UPDATE DESCPRO SET depro_nomb = ?, depro_subn = ?, depro_mapr = ?, depro_comb = ?, "
            "depro_agua = ?, depro_ener = ?, depro_aire = ?, depro_rpel = ?, depro_rsol = ?, "
            "depro_suel = ?, depro_ares = ?, depro_trap = ?, depro_trat = ? WHERE rowid = "
            "(SELECT rowid FROM DESCPRO WHERE depro_clve_sis = ? AND depro_diag = ? AND depro_ptem = ? "
            "ORDER BY rowid LIMIT 1)"),
        valores + QVariantList{core::Clave_Reporte(), clave_, n}, dbFailOnError);
    // No row changed is taken as no row stored for this number.
    if (cambiadas == 0)
      core::G().gdbBase.Execute(
          QStringLiteral("INSERT INTO DESCPRO (depro_nomb, depro_subn, depro_mapr, depro_comb, depro_agua, "
                         "depro_ener, depro_aire, depro_rpel, depro_rsol, depro_suel, depro_ares, "
                         "depro_trap, depro_trat, depro_clve_sis, depro_diag, depro_ptem) VALUES (") +
              Marcadores(16) + QStringLiteral(")"),
          valores + QVariantList{core::Clave_Reporte(), clave_, n}, dbFailOnError);
  }

  // The tag must already be Total or Parcial; the caller filters, and anything that is not Total
  // would be stored as P here.
  void GuardaTransferencia(short n, const QString& destino, const Nodo& nodo) {
    QVariantList valores{nodo.tag == QLatin1String("Total") ? QStringLiteral("T") : QStringLiteral("P")};
    QStringList columnas{QStringLiteral("tran_tipo")};
    for (const auto& c : kCodigosGuardado) {
      columnas << QLatin1String(c.columna);
      // A text with REU and REC sets tran_ru and tran_re to SI and the other six to NO. Line
      // breaks in the text do no harm, because Texto_Transferencia breaks only between codes.
      valores << Flag(nodo.text.contains(QLatin1String(c.codigo), Qt::CaseSensitive));
    }
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
    // The four key values go last in both statements, so the UPDATE binds them in its WHERE and
    // the INSERT in its last four columns.
    const QVariantList clave{core::Clave_Reporte(), clave_, n, destino};
    const int cambiadas = core::G().gdbBase.Execute(
        QStringLiteral("UPDATE TRANSFEREN SET ") + asignaciones.join(QStringLiteral(", ")) +
            QStringLiteral(
                " WHERE rowid = (SELECT rowid FROM TRANSFEREN WHERE tran_clve_sis = ? AND tran_diag = ? "
                "AND tran_ptem = ? AND tran_dest = ? ORDER BY rowid LIMIT 1)"),
        valores + clave, dbFailOnError);
    if (cambiadas == 0)
      core::G().gdbBase.Execute(
          QStringLiteral("INSERT INTO TRANSFEREN (") + columnas.join(QStringLiteral(", ")) +
              QStringLiteral(", tran_clve_sis, tran_diag, tran_ptem, tran_dest) VALUES (") +
              Marcadores(int(columnas.size()) + 4) + QStringLiteral(")"),
          valores + clave, dbFailOnError);
    // The key, such as "4|" followed by the destination, must be built just as in
    // QuitaTransferenciasSobrantes, or the row written here would be deleted there.
    transferencias_.insert(QString::number(n) + QLatin1Char('|') + destino);
  }

  // Links have no lasting identity to update by, so all rows of the diagram are replaced at each
  // save.
  void GuardaEnlaces() {
    core::G().gdbBase.Execute(QStringLiteral("DELETE FROM LINKS WHERE link_clve_sis = ? AND link_diag = ?"),
                              {core::Clave_Reporte(), clave_}, dbFailOnError);
    auto inserta = core::G().gdbBase.Prepare(
        QStringLiteral(
            "INSERT INTO LINKS (link_clve_sis, link_diag, link_Org, link_Dst, link_Logical, link_Selectable, "
            "link_Hidden, link_LinkStyle, link_Rigid, link_AdjustOrg, link_AdjustDst, link_ArrowOrg, "
            "link_ArrowDst, "
            "link_ArrowMid, link_DrawStyle, link_DrawWidth, link_DrawColor, link_ForeColor, link_Marked, "
            "link_UserData, link_Text, link_Tag, link_Key, link_ToolTip, link_ExtraPoints, link_FontName, "
            "link_FontSize, link_FontBold, link_FontItalic, link_FontUnderline, link_FontStrikethrough) "
            "VALUES (") +
        Marcadores(31) + QStringLiteral(")"));
    // Turns the node pointers a link holds into indexes, in one pass, so each end is looked up
    // directly instead of searching the model for every link.
    QHash<const Nodo*, int> indices;
    for (int i = 1; i <= d_.Count(); ++i) indices.insert(&d_.Node(i), i);
    for (int i = 1; i <= d_.Count(); ++i) {
      for (const auto& e : d_.Node(i).Salientes()) {
        // Hidden links get no row, so after a save and a load they are gone from the drawing.
        if (e->hidden) continue;
        inserta.Execute({core::Clave_Reporte(),
                         clave_,
                         indices.value(e->origen),
                         indices.value(e->destino),
                         SiNo(e->logical),
                         SiNo(e->selectable),
                         SiNo(e->hidden),
                         e->linkStyle,
                         SiNo(e->rigid),
                         SiNo(e->adjustOrg),
                         SiNo(e->adjustDst),
                         e->arrowOrg,
                         e->arrowDst,
                         e->arrowMid,
                         e->drawStyle,
                         e->drawWidth,
                         qlonglong(e->drawColor),
                         qlonglong(e->foreColor),
                         SiNo(e->marked),
                         qlonglong(e->userData),
                         e->text,
                         e->tag,
                         e->key,
                         e->toolTip,
                         Puntos_A_Texto(*e),
                         e->fuente.nombre,
                         e->fuente.tamano,
                         SiNo(e->fuente.negrita),
                         SiNo(e->fuente.cursiva),
                         SiNo(e->fuente.subrayado),
                         SiNo(e->fuente.tachado)});
      }
    }
  }

  // Processes stored for this diagram but no longer drawn lose their rows and their data.
  void QuitaProcesosBorrados() {
    // A set, since several rows may carry the same number and its data needs deleting once.
    QSet<int> quitados;
    for (const FilaProceso& f : Lee_Procesos(clave_)) {
      const int ptem = core::Entero_Guardado(f.ptem);
      if (!dibujados_.contains(ptem)) quitados.insert(ptem);
    }
    for (int ptem : quitados) {
      // The number's data in the other tables goes along with its DESCPRO and TRANSFEREN rows.
      Elimina_Datos_De_Proceso(ptem);
      const QVariantList valores{core::Clave_Reporte(), clave_, ptem};
      // IFNULL lets the number 0 also take the rows whose number is Null; a plain comparison with
      // Null would never match and leave them behind.
      core::G().gdbBase.Execute(
          QStringLiteral("DELETE FROM DESCPRO WHERE depro_clve_sis = ? AND depro_diag = ? AND "
                         "IFNULL(depro_ptem, 0) = ?"),
          valores, dbFailOnError);
      core::G().gdbBase.Execute(
          QStringLiteral("DELETE FROM TRANSFEREN WHERE tran_clve_sis = ? AND tran_diag = ? AND "
                         "IFNULL(tran_ptem, 0) = ?"),
          valores, dbFailOnError);
    }
    // Process node rows of numbers not drawn; connectors (no number) are the ones just written.
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT nodo_clve, nodo_ptem FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ? AND "
                       "nodo_tag = 'Proceso'"),
        {core::Clave_Reporte(), clave_}, dbOpenSnapshot);
    // Keys are gathered first and deleted after the loop, so the table is not changed while it is
    // being read.
    std::vector<qint64> sobran;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant ptem = rs[QStringLiteral("nodo_ptem")];
      // Every process written in this save got a number, so a process row with a Null number
      // cannot be one of them.
      if (ptem.isNull() || !dibujados_.contains(core::Entero_Guardado(ptem))) sobran.push_back(rs[QStringLiteral("nodo_clve")].toLongLong());
    }
    for (qint64 c : sobran) Borra_Nodo(c);
  }

  // The diagram keeps a transfer row exactly for each shown transfer tagged total or partial.
  void QuitaTransferenciasSobrantes() {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT rowid AS fila, tran_ptem, tran_dest FROM TRANSFEREN WHERE tran_clve_sis = ? AND "
            "tran_diag = ?"),
        {core::Clave_Reporte(), clave_}, dbOpenSnapshot);
    std::vector<qint64> sobran;
    for (; !rs.Eof(); rs.MoveNext()) {
      // Number and destination together name a transfer; a row whose process is still drawn is
      // deleted too when that destination was not stored in this save.
      const QString llave = QString::number(core::Entero_Guardado(rs[QStringLiteral("tran_ptem")])) +
                            QLatin1Char('|') + core::Texto_O_Vacio(rs[QStringLiteral("tran_dest")]);
      if (!transferencias_.contains(llave)) sobran.push_back(rs[QStringLiteral("fila")].toLongLong());
    }
    for (qint64 f : sobran)
      core::G().gdbBase.Execute(QStringLiteral("DELETE FROM TRANSFEREN WHERE rowid = ?"), {f}, dbFailOnError);
  }

  // Held by reference and changed by the save: new process numbers are written to the label tags.
  Diagrama& d_;
  int clave_;
  // Empty until Ejecuta prepares it, so GuardaProceso can run only from there.
  std::optional<db::Statement> insertaNodo_;
  // Database numbers of the processes written so far.
  QSet<int> dibujados_;
  // Keys of the transfer rows written so far, as number, bar and destination.
  QSet<QString> transferencias_;
};

// --- Load ---

void Aplica_Transferencia(Diagrama& d, int b, const db::Recordset& rs) {
  const QString destino = core::Texto_O_Vacio(rs[QStringLiteral("tran_dest")]);
  // When the destination is not in the list, find returns its end and t becomes the size of the
  // list, which the check below catches.
  const int t = int(std::find(Destinos_Transferencia().begin(), Destinos_Transferencia().end(), destino) -
                    Destinos_Transferencia().begin());
  // A destination the drawing has no node for changes nothing.
  if (t >= 3) return;
  Nodo& nodo = d.Node(b + kDesplazamientoTransferencia + t);
  QStringList codigos;
  for (const auto& c : kCodigosDibujo)
    if (core::Texto_O_Vacio(rs[QLatin1String(c.columna)]) == QLatin1String("SI"))
      codigos << QLatin1String(c.codigo);
  nodo.text = Texto_Transferencia(codigos);
  const QString tipo = core::Texto_O_Vacio(rs[QStringLiteral("tran_tipo")]);
  // Any other type still shows the node with its codes but leaves its tag and picture as they
  // were; unless it is tagged Total or Parcial by then, the next save keeps no row for it.
  if (tipo == QLatin1String("T") || tipo == QLatin1String("P")) {
    nodo.imagen = QStringLiteral("Transfer") + tipo + QLatin1Char('_') + destino;
    nodo.tag = tipo == QLatin1String("T") ? QStringLiteral("Total") : QStringLiteral("Parcial");
  }
  nodo.hidden = false;
}

// Puts stored points back into a link, the reverse of Puntos_A_Texto. Style and adjusted ends must
// already be set, since they decide how many bends are missing and where the first entry goes. The
// link must have its end points, because the insertions go before the last one.
void Restaura_Puntos(Enlace& e, const QString& texto) {
  const std::vector<Punto> entradas = Texto_A_Puntos(texto);
  const int n = int(entradas.size());
  if (n == 0) return;
  if (e.linkStyle == 0 || e.linkStyle == 1) {
    // Entries that stand for adjusted ends need no new point, and a link from a node to itself is
    // counted as having two bends already. Five entries with both ends adjusted give 3 new bends;
    // three entries on a self link with no adjusted end give 1. A negative result adds nothing.
    const int m = n - (e.adjustOrg ? 1 : 0) - (e.adjustDst ? 1 : 0) - (e.origen == e.destino ? 2 : 0);
    // New bends go between the two ends.
    for (int i = 0; i < m; ++i) e.puntos.insert(e.puntos.end() - 1, Punto{});
  }
  for (int i = 0; i < n; ++i) {
    // Without an adjusted origin the first entry is the first bend and goes to position 1, leaving
    // the origin point at 0 alone; with one, entry 0 is the origin itself.
    const size_t pos = size_t(e.adjustOrg ? i : i + 1);
    // Links of other styles get no new points, so stored entries beyond the points they have are
    // dropped here.
    if (pos < e.puntos.size()) e.puntos[pos] = entradas[size_t(i)];
  }
}

// Copies a LINKS row onto a link just added. Fields read through siHay keep the link's default on
// Null, while the others turn Null into false, 0 or an empty text.
void Restaura_Enlace(Enlace& e, const db::Recordset& rs) {
  auto b = [&](const char* c) { return rs[QLatin1String(c)].toInt() != 0; };
  auto n = [&](const char* c) { return rs[QLatin1String(c)].toInt(); };
  auto l = [&](const char* c) { return long(rs[QLatin1String(c)].toLongLong()); };
  auto t = [&](const char* c) { return core::Texto_O_Vacio(rs[QLatin1String(c)]); };
  // A Null keeps the link's own default.
  auto siHay = [&](const char* c, auto&& asigna) {
    if (!rs[QLatin1String(c)].isNull()) asigna();
  };
  siHay("link_Logical", [&] { e.logical = b("link_Logical"); });
  siHay("link_Selectable", [&] { e.selectable = b("link_Selectable"); });
  siHay("link_Hidden", [&] { e.hidden = b("link_Hidden"); });
  siHay("link_LinkStyle", [&] { e.linkStyle = n("link_LinkStyle"); });
  siHay("link_Rigid", [&] { e.rigid = b("link_Rigid"); });
  siHay("link_AdjustOrg", [&] { e.adjustOrg = b("link_AdjustOrg"); });
  siHay("link_AdjustDst", [&] { e.adjustDst = b("link_AdjustDst"); });
  siHay("link_ArrowOrg", [&] { e.arrowOrg = n("link_ArrowOrg"); });
  siHay("link_ArrowDst", [&] { e.arrowDst = n("link_ArrowDst"); });
  siHay("link_ArrowMid", [&] { e.arrowMid = n("link_ArrowMid"); });
  siHay("link_DrawStyle", [&] { e.drawStyle = n("link_DrawStyle"); });
  siHay("link_DrawWidth", [&] { e.drawWidth = rs[QStringLiteral("link_DrawWidth")].toFloat(); });
  siHay("link_DrawColor", [&] { e.drawColor = l("link_DrawColor"); });
  siHay("link_ForeColor", [&] { e.foreColor = l("link_ForeColor"); });
  e.marked = b("link_Marked");
  e.userData = l("link_UserData");
  e.text = t("link_Text");
  e.tag = t("link_Tag");
  e.key = t("link_Key");
  e.toolTip = t("link_ToolTip");
  // Must come after linkStyle, adjustOrg and adjustDst, which Restaura_Puntos reads from the link.
  Restaura_Puntos(e, t("link_ExtraPoints"));
  siHay("link_FontName", [&] { e.fuente.nombre = t("link_FontName"); });
  siHay("link_FontSize", [&] { e.fuente.tamano = rs[QStringLiteral("link_FontSize")].toDouble(); });
  e.fuente.negrita = b("link_FontBold");
  e.fuente.cursiva = b("link_FontItalic");
  e.fuente.subrayado = b("link_FontUnderline");
  e.fuente.tachado = b("link_FontStrikethrough");
}

}  // namespace

// The whole save succeeds or leaves the tables as they were: an exception skips the Commit, is
// logged and passed on, and tx ends uncommitted. The transactions opened by the functions it calls
// nest inside this one.
void Guarda_Diagrama_En_Base_De_Datos(Diagrama& d, int clave) {
  db::Transaccion tx(core::G().gdbBase);
  try {
    Guardado(d, clave).Ejecuta();
    tx.Commit();
  } catch (const std::exception& e) {
    sys::Escribe_Bitacora(core::Descripcion_Error(e));
    throw;
  }
}

QStringList Encabezados_Bitacora_Diagrama() {
  return {QStringLiteral("Indice actual del nodo"), QStringLiteral("Indice del nodo anterior"),
          QStringLiteral("Número del proceso en la base de datos"),
          QStringLiteral("Número actual del proceso en el diagrama"), QStringLiteral("Status"),
          QStringLiteral("Punto de emisión")};
}

// Adds the stored nodes and links to d, which is not emptied first, and returns one log row per
// process drawn. It also writes: repeated rows are deleted and each drawn node row gets its new
// index in nodo_index_c.
std::vector<FilaBitacoraDiagrama> Carga_Diagrama_De_Base_De_Datos(Diagrama& d, int clave) {
  // Repeats go before the nodes are read, so they are neither drawn nor able to claim a stored
  // index.
  Depura_Nodos_Repetidos(clave);
  Depura_Conectores_Repetidos(clave);

  const std::vector<FilaProceso> procesos = Lee_Procesos(clave);
  std::vector<FilaBitacoraDiagrama> bitacora;
  // The index each stored node index received now, from the rows this load drew only: a row it
  // skipped keeps an index of an earlier drawing that must not place a link.
  QHash<qint64, int> indiceActual;

  db::Transaccion tx(core::G().gdbBase);
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT nodo_clve, nodo_tag, nodo_Left, nodo_Top, nodo_Text, nodo_nump, nodo_ptem, nodo_index_g "
          "FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ? ORDER BY nodo_clve"),
      {core::Clave_Reporte(), clave}, dbOpenSnapshot);
  auto anotaIndice =
      core::G().gdbBase.Prepare(QStringLiteral("UPDATE NODOS SET nodo_index_c = ? WHERE nodo_clve = ?"));
  // A process with a Null number looks for transfers under 0, since comparing with Null would find
  // none.
  auto transferencias = [&](const QVariant& ptem) {
    return core::G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT * FROM TRANSFEREN WHERE tran_clve_sis = ? AND tran_diag = ? AND tran_ptem = ?"),
        {core::Clave_Reporte(), clave, ptem.isNull() ? QVariant(0) : ptem}, dbOpenSnapshot);
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString tag = core::Texto_O_Vacio(rs[QStringLiteral("nodo_tag")]);
    const float left = rs[QStringLiteral("nodo_Left")].toFloat();
    const float top = rs[QStringLiteral("nodo_Top")].toFloat();
    const QVariant indiceG = rs[QStringLiteral("nodo_index_g")];
    int indice;
    if (tag == QLatin1String("Proceso")) {
      // Returns the index of the box; the rest of the process's nodes lie at fixed offsets after
      // it, which the lines below use.
      indice = Agrega_Proceso(d, left, top, true);
      const QVariant nump = rs[QStringLiteral("nodo_nump")];
      const QVariant ptem = rs[QStringLiteral("nodo_ptem")];
      bitacora.push_back({core::Texto_O_Vacio(indiceG), QString::number(indice), core::Texto_O_Vacio(nump),
                          QString(), QStringLiteral("2"), core::Texto_O_Vacio(ptem)});
      d.Node(indice).text = core::Texto_O_Vacio(rs[QStringLiteral("nodo_Text")]);
      Nodo& etiqueta = d.Node(indice + kDesplazamientoEtiqueta);
      etiqueta.text = core::Texto_O_Vacio(nump);
      // The first row that matches both number and shown text describes the process. Without one
      // the process is still drawn, with the node row's text and the flags and label tag that
      // Agrega_Proceso gave it.
      auto p = std::find_if(procesos.begin(), procesos.end(), [&](const FilaProceso& f) {
        return Mismo_Proceso(nump, ptem, f.subn, f.ptem);
      });
      if (p != procesos.end()) {
        for (int i = 0; i < 9; ++i)
          d.Node(indice + 1 + i).hidden = core::Texto_O_Vacio(p->flags[size_t(i)]) != QLatin1String("SI");
        // The process row wins over the node row for the shown number, and its database number
        // goes to the label's tag, where the next save looks for it.
        etiqueta.text = core::Texto_O_Vacio(p->subn);
        etiqueta.tag = core::Texto_O_Vacio(p->ptem);
        for (auto tr = transferencias(p->ptem); !tr.Eof(); tr.MoveNext()) Aplica_Transferencia(d, indice, tr);
      }
    } else if (tag == QLatin1String("Conector")) {
      indice = Agrega_Conector(d, left, top, true);
      d.Node(indice).text = core::Texto_O_Vacio(rs[QStringLiteral("nodo_Text")]);
    } else {
      // Rows with another tag are not drawn and get no index, so links that name them are left
      // out.
      continue;
    }
    anotaIndice.Execute({indice, rs[QStringLiteral("nodo_clve")]});
    // If two rows carry the same stored index, the first drawn keeps it and links go to that node.
    if (!indiceG.isNull() && !indiceActual.contains(indiceG.toLongLong())) indiceActual.insert(indiceG.toLongLong(), indice);
  }
  tx.Commit();

  auto enlaces = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT * FROM LINKS WHERE link_clve_sis = ? AND link_diag = ?"),
      {core::Clave_Reporte(), clave}, dbOpenSnapshot);
  for (; !enlaces.Eof(); enlaces.MoveNext()) {
    const QVariant org = enlaces[QStringLiteral("link_Org")];
    const QVariant dst = enlaces[QStringLiteral("link_Dst")];
    if (org.isNull() || dst.isNull()) continue;
    // Zero stands for not found, as nodes count from 1. If stored index 20 was drawn as 1, a link
    // from 20 starts at node 1.
    const int o = indiceActual.value(org.toLongLong(), 0);
    const int t = indiceActual.value(dst.toLongLong(), 0);
    // A link whose end no drawn row names is left out rather than tied to another node.
    if (o < 1 || t < 1 || o > d.Count() || t > d.Count()) continue;
    Restaura_Enlace(d.AddLink(d.Node(o), d.Node(t)), enlaces);
  }

  // Both steps work on the diagram as drawn, so they come after the links have been tied by index.
  if (!Revisa_Procesos_Repetidos(d).isEmpty()) Elimina_Conectores_Duplicados(d, clave);
  Elimina_Procesos_Duplicados(d, clave);
  return bitacora;
}

void Dibuja_Diagrama_Guardado(Diagrama& d, int clave) {
  // The load repairs the rows it reads as it draws them; those repairs are the editor's to keep.
  // Here they run inside a transaction that is never committed, so the drawing comes out as the
  // editor would show it and the file is left as it was.
  db::Transaccion intacta(core::G().gdbBase);
  // The commits inside the load end only their nested level and are undone with intacta. The log
  // rows it returns are dropped.
  Carga_Diagrama_De_Base_De_Datos(d, clave);
}

// Deletes the process's rows in eight data tables of the open report. There is no diagram in the
// condition, so a number shared by two diagrams would lose the data of both.
void Elimina_Datos_De_Proceso(int proceso) {
  // Each table with the prefix of its columns; EMIATM and OEMIATM share eatm.
  static const char* kTablas[][2] = {{"PCONSUM", "pcon"}, {"CONSCOMB", "comb"},     {"PROCOM", "prco"},
                                     {"PGENER", "pgen"},  {"DUCTEMI", "duce"},      {"CONTAPARMNOR", "copn"},
                                     {"EMIATM", "eatm"},  {"OEMIATM", "eatm"}};
  db::Transaccion tx(core::G().gdbBase);
  for (const auto& t : kTablas) {
    const QString p = QLatin1String(t[1]);
    // For PCONSUM this gives DELETE FROM PCONSUM WHERE pcon_clve_sis = ? AND (pcon_ptem = ?). The
    // bracket keeps the OR added for pgen inside the report's condition; without it rows of other
    // reports would match.
    QString sql = QStringLiteral("DELETE FROM ") + QLatin1String(t[0]) + QStringLiteral(" WHERE ") + p +
                  QStringLiteral("_clve_sis = ? AND (") + p + QStringLiteral("_ptem = ?");
    QVariantList valores{core::Clave_Reporte(), proceso};
    // A generation point names its process in its own column too.
    if (p == QLatin1String("pgen")) {
      sql += QStringLiteral(" OR pgen_pgen = ?");
      valores << proceso;
    }
    core::G().gdbBase.Execute(sql + QStringLiteral(")"), valores, dbFailOnError);
  }
  tx.Commit();
}

// Makes node rows and process rows of a diagram agree in both directions: first nodes without a
// process row go, then process rows without a remaining node, with their data. TRANSFEREN is not
// touched; the save clears it afterwards.
void Elimina_Procesos_Borrados(int clave) {
  db::Transaccion tx(core::G().gdbBase);
  const QVariantList diagrama{core::Clave_Reporte(), clave};
  std::vector<FilaNodo> nodos =
      Lee_Nodos_Proceso(QStringLiteral("nodo_clve_sis = ? AND nodo_diag = ? AND nodo_tag = 'Proceso'"), diagrama);
  const std::vector<FilaProceso> procesos = Lee_Procesos(clave);

  std::vector<FilaNodo> quedan;
  for (const FilaNodo& n : nodos) {
    const bool tiene = std::any_of(procesos.begin(), procesos.end(), [&](const FilaProceso& f) {
      return Mismo_Proceso(n.nump, n.ptem, f.subn, f.ptem);
    });
    if (tiene)
      quedan.push_back(n);
    else
      Borra_Nodo(n.clve);
  }
  for (const FilaProceso& f : procesos) {
    // One remaining node is enough to keep the process row.
    const bool dibujado = std::any_of(quedan.begin(), quedan.end(), [&](const FilaNodo& n) {
      return Mismo_Proceso(n.nump, n.ptem, f.subn, f.ptem);
    });
    if (dibujado) continue;
    const int ptem = core::Entero_Guardado(f.ptem);
    Elimina_Datos_De_Proceso(ptem);
    // Removes nodes that carry the number under a different shown text; the number is bound as
    // text, the way the save writes it.
    core::G().gdbBase.Execute(
        QStringLiteral("DELETE FROM NODOS WHERE nodo_clve_sis = ? AND nodo_diag = ? AND nodo_ptem = ?"),
        diagrama + QVariantList{QString::number(ptem)}, dbFailOnError);
    // One row per turn of the loop, chosen by number and shown text as stored, so a row with the
    // same number but another text stays for its own turn.
    core::G().gdbBase.Execute(
        QStringLiteral(
            "DELETE FROM DESCPRO WHERE rowid = (SELECT rowid FROM DESCPRO WHERE depro_clve_sis = ? "
            "AND depro_diag = ? AND IFNULL(depro_ptem, 0) = ? AND IFNULL(depro_subn, '') = ? "
            "ORDER BY rowid LIMIT 1)"),
        diagrama + QVariantList{ptem, core::Texto_O_Vacio(f.subn)}, dbFailOnError);
  }
  tx.Commit();
}

// Leaves each process one node row. If keys 10, 14 and 20 all match a process, 10 stays and the
// other two are deleted.
void Depura_Nodos_Repetidos(int clave) {
  db::Transaccion tx(core::G().gdbBase);
  const std::vector<FilaNodo> nodos = Lee_Nodos_Proceso(QStringLiteral("nodo_clve_sis = ? AND nodo_diag = ?"),
                                                        {core::Clave_Reporte(), clave});
  // The node list is read once, so this set stands in for the deletions; without it a second
  // process row with the same values could count a deleted node as its first.
  QSet<qint64> borrados;
  for (const FilaProceso& f : Lee_Procesos(clave)) {
    bool primero = true;
    for (const FilaNodo& n : nodos) {
      if (borrados.contains(n.clve) || !Mismo_Proceso(n.nump, n.ptem, f.subn, f.ptem)) continue;
      if (primero) {
        primero = false;
        continue;
      }
      Borra_Nodo(n.clve);
      borrados.insert(n.clve);
    }
  }
  tx.Commit();
}

// Deletes connectors that repeat another in text and place. With "a" at key 3 and "A" at key 7 on
// the same spot, key 7 goes; the same text elsewhere is a connector of its own.
void Depura_Conectores_Repetidos(int clave) {
  struct Conector {
    qint64 clve;
    QString texto, top, left;
  };
  std::vector<Conector> conectores;
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT nodo_clve, nodo_Text, nodo_Top, nodo_Left FROM NODOS WHERE nodo_clve_sis = ? AND "
          "nodo_diag = ? AND nodo_tag = 'Conector' ORDER BY nodo_clve"),
      {core::Clave_Reporte(), clave}, dbOpenSnapshot);
  // Positions are compared as text of 15 digits. Null gives an empty text, which equals another
  // Null but not the "0" of a real zero.
  auto comoTexto = [](const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15); };
  for (; !rs.Eof(); rs.MoveNext())
    conectores.push_back(
        {rs[QStringLiteral("nodo_clve")].toLongLong(), core::Texto_O_Vacio(rs[QStringLiteral("nodo_Text")]),
         comoTexto(rs[QStringLiteral("nodo_Top")]), comoTexto(rs[QStringLiteral("nodo_Left")])});

  db::Transaccion tx(core::G().gdbBase);
  QSet<qint64> borrados;
  for (const Conector& c : conectores) {
    // A deleted connector must not act as the one to keep, or two equal ones would delete each
    // other.
    if (borrados.contains(c.clve)) continue;
    // The text without apostrophes, each piece around them trimmed.
    QStringList piezas = c.texto.split(QLatin1Char('\''));
    for (QString& p : piezas) p = p.trimmed();
    const QString limpio = piezas.join(QString());
    for (const Conector& otro : conectores) {
      if (otro.clve == c.clve || borrados.contains(otro.clve)) continue;
      if (otro.texto.compare(limpio, Qt::CaseInsensitive) != 0) continue;
      if (otro.top != c.top || otro.left != c.left) continue;
      Borra_Nodo(otro.clve);
      borrados.insert(otro.clve);
    }
  }
  tx.Commit();
}

// The same two-way matching as Elimina_Procesos_Borrados, but over all diagrams of the report at
// once and without comparing the diagram. It leaves the tables of Elimina_Datos_De_Proceso alone
// and ends by removing diagrams left empty.
void Depura_Procesos_Huerfanos() {
  db::Transaccion tx(core::G().gdbBase);
  const QVariantList reporte{core::Clave_Reporte()};
  // The rowid travels with each row so that exactly that row can be deleted later, even if another
  // has the same number and text. The flags stay unset, as the matching does not use them.
  auto procesosDelReporte = [&] {
    std::vector<std::pair<qint64, FilaProceso>> filas;
    auto rs =
        core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT rowid AS fila, depro_ptem, depro_subn FROM "
                                                       "DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
                                        reporte, dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      FilaProceso f;
      f.ptem = rs[QStringLiteral("depro_ptem")];
      f.subn = rs[QStringLiteral("depro_subn")];
      filas.emplace_back(rs[QStringLiteral("fila")].toLongLong(), f);
    }
    return filas;
  };

  auto procesos = procesosDelReporte();
  const auto nodos = Lee_Nodos_Proceso(QStringLiteral("nodo_clve_sis = ? AND nodo_tag = 'Proceso'"), reporte);
  std::vector<FilaNodo> quedan;
  for (const FilaNodo& n : nodos) {
    const bool tiene = std::any_of(procesos.begin(), procesos.end(), [&](const auto& p) {
      return Mismo_Proceso(n.nump, n.ptem, p.second.subn, p.second.ptem);
    });
    if (tiene)
      quedan.push_back(n);
    else
      Borra_Nodo(n.clve);
  }
  // Tested against the nodes that remain, so this pass must follow the one above.
  for (const auto& [fila, f] : procesos) {
    const bool dibujado = std::any_of(quedan.begin(), quedan.end(), [&](const FilaNodo& n) {
      return Mismo_Proceso(n.nump, n.ptem, f.subn, f.ptem);
    });
    if (dibujado) continue;
    core::G().gdbBase.Execute(
        QStringLiteral("DELETE FROM TRANSFEREN WHERE tran_clve_sis = ? AND IFNULL(tran_ptem, 0) = ?"),
        {core::Clave_Reporte(), core::Entero_Guardado(f.ptem)}, dbFailOnError);
    core::G().gdbBase.Execute(QStringLiteral("DELETE FROM DESCPRO WHERE rowid = ?"), {fila}, dbFailOnError);
  }

  // A diagram that holds neither a process nor a connector any more.
  core::G().gdbBase.Execute(QStringLiteral("DELETE FROM DIAGRAMA WHERE diag_clve_sis = ? "
                                           "AND NOT EXISTS (SELECT 1 FROM DESCPRO WHERE depro_clve_sis = "
                                           "diag_clve_sis AND depro_diag = diag_clve) "
                                           "AND NOT EXISTS (SELECT 1 FROM NODOS WHERE nodo_clve_sis = "
                                           "diag_clve_sis AND nodo_diag = diag_clve)"),
                            reporte, dbFailOnError);
  // The diagrams are removed in the same transaction, so a failure there also brings back the
  // nodes and processes deleted before it.
  tx.Commit();
}

// Joins the codes with a blank before each and breaks them into lines of two. An empty list gives
// an empty text.
QString Texto_Transferencia(const QStringList& codigos) {
  QString texto;
  for (const QString& c : codigos) texto += QLatin1Char(' ') + c;
  const int n = int(texto.trimmed().size());
  // Positions count from 1 in the text itself, its leading blank included.
  auto tramo = [&](int desde, int largo = -1) { return texto.mid(desde - 1, largo).trimmed(); };
  // Up to two codes of three letters fit: " REU REC" has 7 characters once trimmed and is returned
  // with its leading blank.
  if (n <= 8) return texto;
  // Three codes make 11 characters: positions 1 to 8 give "REU REC", and from 9 on comes "COP" on
  // the second line.
  if (n <= 13) return QLatin1Char(' ') + tramo(1, 8) + QStringLiteral("\r\n  ") + tramo(9);
  // From four codes on, positions 10 to 16 hold the third and fourth, and 17 onward the rest. With
  // exactly four, the third line is only its two blanks.
  return QLatin1Char(' ') + tramo(1, 8) + QStringLiteral("\r\n  ") + tramo(10, 7) + QStringLiteral("\r\n  ") + tramo(17);
}

// Writes the points as "x y" entries parted by commas. The ends are stored only when adjusted, so
// four points with free ends (0,0), (1200,300), (1200,900), (5,5) give "1200 300,1200 900".
QString Puntos_A_Texto(const Enlace& e) {
  const int c = int(e.puntos.size());
  QStringList entradas;
  auto agrega = [&](int i) {
    entradas << Coordenada(e.puntos[size_t(i)].x) + QLatin1Char(' ') + Coordenada(e.puntos[size_t(i)].y);
  };
  // An adjusted end has no point to store when the list is empty.
  if (e.adjustOrg && c > 0) agrega(0);
  // The inner points only; with two points or fewer the loop does not run.
  for (int i = 1; i <= c - 2; ++i) agrega(i);
  if (e.adjustDst && c > 0) agrega(c - 1);
  return entradas.join(QLatin1Char(','));
}

// The reverse of Puntos_A_Texto: "1200 300,12.5 40" gives (1200, 300) and (12.5, 40).
std::vector<Punto> Texto_A_Puntos(const QString& texto) {
  std::vector<Punto> puntos;
  // Splitting an empty text would yield one empty entry, and so one false point, which
  // Restaura_Puntos would put into the link.
  if (texto.isEmpty()) return puntos;
  for (const QString& entrada : texto.split(QLatin1Char(','))) {
    const int blanco = int(entrada.indexOf(QLatin1Char(' ')));
    if (blanco < 0) {
      // An entry without a blank still takes its place as a default point, so the entries after it
      // keep their positions in the link.
      puntos.push_back({});
      continue;
    }
    puntos.push_back({float(core::Val_Guardado(entrada.left(blanco))), float(core::Val_Guardado(entrada.mid(blanco + 1)))});
  }
  return puntos;
}

}  // namespace zqv::diagrama
