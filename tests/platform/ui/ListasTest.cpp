#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/ui/ComboBox.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"
#include "tests/support/ServicioUIGuionado.h"

using namespace zqv::ui;

TEST(ComboBox, ElementosLlevanDatosYListIndexDesdeCodigoLanzaClick) {
  ComboBox cbo(nullptr, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  cbo.SetSorted(true);
  cbo.AddItem(QStringLiteral("ton"));
  cbo.SetItemData(cbo.NewIndex(), 2);
  cbo.AddItem(QStringLiteral("Kg"));
  cbo.SetItemData(cbo.NewIndex(), 1);
  EXPECT_EQ(cbo.NewIndex(), 0);
  EXPECT_EQ(cbo.List(0), QStringLiteral("Kg"));
  EXPECT_EQ(cbo.ItemData(1), 2);
  EXPECT_EQ(cbo.ListIndex(), -1);

  QSignalSpy clic(&cbo, &ComboBox::Click);
  cbo.SetListIndex(1);
  cbo.SetListIndex(1);
  EXPECT_TRUE(cbo.SetText(QStringLiteral("Kg")));
  EXPECT_FALSE(cbo.SetText(QStringLiteral("lb")));
  cbo.SetListIndex(-1);
  EXPECT_EQ(clic.count(), 3);
  EXPECT_EQ(cbo.Text(), QString());
}

TEST(ComboBox, ComboEditableLanzaChangeConTextoTecleadoYDesdeCodigo) {
  ComboBox cbo;
  cbo.show();
  cbo.AddItem(QStringLiteral("Uno"));
  QSignalSpy cambios(&cbo, &ComboBox::Change);
  QSignalSpy clic(&cbo, &ComboBox::Click);
  cbo.SetText(QStringLiteral("Otro"));
  QTest::keyClicks(&cbo, QStringLiteral("s"));
  EXPECT_EQ(cbo.Text(), QStringLiteral("Otros"));
  EXPECT_EQ(cambios.count(), 2);
  EXPECT_EQ(clic.count(), 0);
  // Adding an item keeps the typed text.
  cbo.AddItem(QStringLiteral("Dos"));
  EXPECT_EQ(cbo.Text(), QStringLiteral("Otros"));
}

// Text pasted into an editable combo, with the keys or the middle button, is typed through the
// combo's own key filter.
TEST(ComboBox, TextoPegadoPasaPorElFiltro) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  ComboBox cbo;
  cbo.show();
  QObject::connect(&cbo, &ComboBox::KeyPress, [](int& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
  });
  // A character without a code, or a second line, refuses the whole paste with its message.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("ab ło"));
  QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(cbo.Text(), QString());
  ASSERT_EQ(servicio.Mensajes().size(), 1u);
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QString::fromUtf8("ł")));
  QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
  QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(cbo.Text(), QString());
  ASSERT_EQ(servicio.Mensajes().size(), 2u);
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("una sola línea")));
  QGuiApplication::clipboard()->setText(QStringLiteral("ab \r\n"));
  QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(cbo.Text(), QStringLiteral("AB "));
  EXPECT_FALSE(cbo.lineEdit()->acceptDrops());
  if (QGuiApplication::clipboard()->supportsSelection()) {
    QGuiApplication::clipboard()->setText(QStringLiteral("cd"), QClipboard::Selection);
    QTest::mouseClick(cbo.lineEdit(), Qt::MiddleButton);
    EXPECT_EQ(cbo.Text(), QStringLiteral("AB CD"));
  }
}

// A paste into a combo meets its filter once per character, against the text as it would stand,
// and goes in as one edit; a character the filter refuses leaves the field as it was, and a text
// longer than the field holds is refused with the length message, never cut.
TEST(ComboBox, UnPegadoEntraDeUnaVezEnteroONoEntra) {
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  for (const int estilo : {vbComboDropdown, vbComboSimple}) {
    SCOPED_TRACE(estilo);
    ComboBox cbo(nullptr, QStringLiteral("cbo"), estilo);
    cbo.resize(200, 120);
    cbo.AddItem(QStringLiteral("ESTIRENO"));
    cbo.show();
    QStringList vistos;
    QObject::connect(&cbo, &ComboBox::KeyPress, [&](int& KeyAscii) {
      vistos << cbo.Text();
      if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
      if (KeyAscii == '#') KeyAscii = 0;
    });
    QSignalSpy cambios(&cbo, &ComboBox::Change);
    cbo.SetText(QStringLiteral("XY"));
    cbo.lineEdit()->setCursorPosition(1);
    cambios.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cbo.Text(), QStringLiteral("XABY"));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("XY"), QStringLiteral("XAY")}));
    EXPECT_EQ(cambios.count(), 1);
    const size_t mensajes = servicio.Mensajes().size();
    QGuiApplication::clipboard()->setText(QStringLiteral("cd#e"));
    QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cbo.Text(), QStringLiteral("XABY"));
    EXPECT_EQ(cambios.count(), 1);
    EXPECT_EQ(servicio.Mensajes().size(), mensajes);

    cbo.SetText(QString());
    QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('e')));
    QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cbo.Text(), QString());
    ASSERT_EQ(servicio.Mensajes().size(), mensajes + 1);
    EXPECT_EQ(servicio.Mensajes().back().texto,
              QStringLiteral("Este campo admite a lo más 32767 caracteres; con el texto pegado tendría 40000. No se pegó."));
    QGuiApplication::clipboard()->setText(QString(32767, QLatin1Char('e')));
    QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cbo.Text(), QString(32767, QLatin1Char('E')));
    cbo.SetText(QString());
    cbo.SetMaxLength(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("estireno"));
    QTest::keyClick(&cbo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cbo.Text(), QString());
    EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("a lo más 4 caracteres; con el texto pegado tendría 8")));
  }
}

TEST(ComboBox, EstiloSimpleMantieneSuListaAbiertaYEligeLoQueEncuentraElTecleo) {
  QWidget forma;
  ComboBox cbo(&forma, QStringLiteral("cboCATSUSN"), vbComboSimple);
  for (const char* s : {"Acetona", "Óxido de etileno", "Tolueno", "Tolueno diisocianato"})
    cbo.AddItem(QString::fromUtf8(s));
  cbo.Move(0, 0, 4500, 1740);
  forma.show();
  cbo.setFocus();
  auto* lista = cbo.findChild<QListView*>();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_GT(lista->height(), cbo.lineEdit()->height());
  EXPECT_EQ(lista->geometry().top(), cbo.lineEdit()->geometry().bottom() + 1);

  QSignalSpy clic(&cbo, &ComboBox::Click);
  QSignalSpy caida(&cbo, &ComboBox::DropDown);
  QTest::keyClicks(&cbo, QStringLiteral("TOLU"));
  EXPECT_EQ(cbo.Resaltado(), 2);
  EXPECT_EQ(cbo.ListIndex(), -1) << "typing highlights, it does not choose";
  EXPECT_EQ(clic.count(), 0);
  QTest::keyClick(&cbo, Qt::Key_Return);
  EXPECT_EQ(cbo.ListIndex(), 2);
  EXPECT_EQ(clic.count(), 1);

  // Accents and case are ignored; a text no entry begins with highlights nothing.
  cbo.Teclea(QStringLiteral("oxi"));
  EXPECT_EQ(cbo.Resaltado(), 1);
  cbo.Teclea(QStringLiteral("xyz"));
  EXPECT_EQ(cbo.Resaltado(), -1);
  QTest::keyClick(&cbo, Qt::Key_Return);
  EXPECT_EQ(clic.count(), 1);

  // The arrows move on from the entry typing found; a click chooses without taking the focus.
  cbo.Teclea(QStringLiteral("ace"));
  QTest::keyClick(&cbo, Qt::Key_Down);
  EXPECT_EQ(cbo.ListIndex(), 1);
  EXPECT_EQ(clic.count(), 2);
  const QRect celda = lista->visualRect(cbo.model()->index(3, 0));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(cbo.ListIndex(), 3);
  EXPECT_EQ(clic.count(), 3);
  cbo.showPopup();
  EXPECT_EQ(caida.count(), 0);
}

// Both clicks of a double click on an entry of the simple list land on that entry: the first
// click writes it into the edit field and leaves the list where it is, the second chooses it again.
TEST(ComboBox, EstiloSimpleDobleClicEligeLaEntradaDondeSeHizo) {
  QWidget forma;
  ComboBox cbo(&forma, QStringLiteral("cboCATSUSN"), vbComboSimple);
  for (int i = 0; i < 40; ++i) cbo.AddItem(QStringLiteral("Sustancia %1").arg(i));
  cbo.Move(0, 0, 4500, 1740);
  forma.show();
  auto* lista = cbo.findChild<QListView*>();
  ASSERT_NE(lista, nullptr);
  lista->scrollTo(cbo.model()->index(5, 0), QAbstractItemView::PositionAtTop);
  const int desplazado = lista->verticalScrollBar()->value();
  const QPoint punto = lista->visualRect(cbo.model()->index(7, 0)).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(cbo.Text(), QStringLiteral("Sustancia 7"));
  EXPECT_EQ(lista->verticalScrollBar()->value(), desplazado);
  EXPECT_EQ(lista->indexAt(punto).row(), 7);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(cbo.ListIndex(), 7);
  // Typing still brings the entry it finds to the list's top.
  cbo.Teclea(QStringLiteral("Sustancia 3"));
  EXPECT_EQ(lista->indexAt(QPoint(2, 2)).row(), 3);
}

TEST(ListBox, ListIndexSeleccionYReconstruccionesSilenciosas) {
  ListBox lst;
  QSignalSpy clic(&lst, &ListBox::Click);
  lst.AddItem(QStringLiteral("A"));
  lst.AddItem(QStringLiteral("C"));
  lst.AddItem(QStringLiteral("B"), 1);
  EXPECT_EQ(lst.NewIndex(), 1);
  EXPECT_EQ(lst.List(2), QStringLiteral("C"));
  lst.SetItemData(2, 77);
  EXPECT_EQ(lst.ItemData(2), 77);

  lst.SetListIndex(2);
  EXPECT_EQ(lst.Text(), QStringLiteral("C"));
  EXPECT_TRUE(lst.Selected(2));
  lst.SetSelected(0, true);
  EXPECT_EQ(lst.ListIndex(), 0);
  EXPECT_EQ(clic.count(), 2);

  lst.RemoveItem(0);
  lst.Clear();
  EXPECT_EQ(clic.count(), 2);
  EXPECT_EQ(lst.ListCount(), 0);
  EXPECT_EQ(lst.ListIndex(), -1);
}

// A list of single choices under the user's clicks: a click on an entry the list's edge cuts
// leaves the list where it is (scrolled to show it whole, another entry would come under the
// pointer); the second press of a double click there chooses that entry; a click on the entry
// that is already current chooses it again; a double click whose second press lands elsewhere
// chooses nothing. Alike for the list box, the list view and a simple combo's list.
TEST(ListBox, ClicsSobreUnaEntradaLaEligenSinMoverLaLista) {
  struct Caso {
    const char* nombre;
    std::function<QAbstractItemView*(QWidget&)> crea;
    std::function<int(QAbstractItemView&)> elegida;  // the entry the list's owner holds as chosen
    QSignalSpy* (*espia)(QAbstractItemView&);
  };
  const Caso casos[] = {
      {"ListBox",
       [](QWidget& forma) -> QAbstractItemView* {
         auto* lst = new ListBox(&forma, QStringLiteral("List1"));
         for (int i = 0; i < 40; ++i) lst->AddItem(QStringLiteral("Entrada %1").arg(i));
         return lst;
       },
       [](QAbstractItemView& v) { return static_cast<ListBox&>(v).ListIndex(); },
       [](QAbstractItemView& v) { return new QSignalSpy(static_cast<ListBox*>(&v), &ListBox::DblClick); }},
      {"ListView",
       [](QWidget& forma) -> QAbstractItemView* {
         auto* lvw = new ListView(&forma, QStringLiteral("lvwUnidad"));
         lvw->SetView(lvwReport);
         lvw->AgregaColumna(QStringLiteral("Unidad"));
         for (int i = 0; i < 40; ++i) lvw->AgregaItem(QString(), QStringLiteral("Entrada %1").arg(i));
         return lvw;
       },
       [](QAbstractItemView& v) { return v.currentIndex().row(); },
       [](QAbstractItemView& v) { return new QSignalSpy(static_cast<ListView*>(&v), &ListView::DblClick); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QWidget forma;
    QAbstractItemView* vista = c.crea(forma);
    vista->setGeometry(0, 0, 200, 150);
    forma.resize(220, 170);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    std::unique_ptr<QSignalSpy> doble(c.espia(*vista));
    vista->scrollTo(vista->model()->index(3, 0), QAbstractItemView::PositionAtTop);
    const int desplazado = vista->verticalScrollBar()->value();
    // The entry the bottom edge cuts.
    int cortada = -1;
    for (int i = 0; i < 40 && cortada < 0; ++i) {
      const QRect r = vista->visualRect(vista->model()->index(i, 0));
      if (r.bottom() > vista->viewport()->height() && r.top() < vista->viewport()->height()) cortada = i;
    }
    ASSERT_GT(cortada, 0);
    const QPoint punto(20, (vista->visualRect(vista->model()->index(cortada, 0)).top() + vista->viewport()->height()) / 2);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(vista->verticalScrollBar()->value(), desplazado);
    EXPECT_EQ(c.elegida(*vista), cortada);
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(c.elegida(*vista), cortada);
    EXPECT_EQ(doble->count(), 1);

    // A double click whose second press falls on another entry (the list moved by a hand's
    // scroll between the presses) chooses nothing by itself.
    const QPoint otro = vista->visualRect(vista->model()->index(cortada - 2, 0)).center();
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, otro);
    EXPECT_EQ(doble->count(), 1);
  }
}

// A list reopened over an empty cell may still show the entry chosen last as current: a click on
// it is a choice as any other and raises Click.
TEST(ListBox, ClicEnLaEntradaActualLanzaClick) {
  QWidget forma;
  ListBox lst(&forma, QStringLiteral("List1"));
  for (const char* t : {"VN", "VF", "VM"}) lst.AddItem(QString::fromLatin1(t));
  lst.setGeometry(0, 0, 150, 100);
  forma.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
  lst.SetListIndex(1);
  QSignalSpy clic(&lst, &ListBox::Click);
  QTest::mouseClick(lst.viewport(), Qt::LeftButton, {}, lst.visualItemRect(lst.item(1)).center());
  EXPECT_EQ(clic.count(), 1);
  QTest::mouseClick(lst.viewport(), Qt::LeftButton, {}, lst.visualItemRect(lst.item(2)).center());
  EXPECT_EQ(clic.count(), 2);
  EXPECT_EQ(lst.ListIndex(), 2);
}

TEST(ListBox, EstiloConCasillasMarcaElementosYLanzaItemCheck) {
  ListBox lst(nullptr, QStringLiteral("List1"), vbListBoxCheckbox);
  for (const char* t : {"RP", "RS", "AG"}) lst.AddItem(QString::fromLatin1(t));
  QSignalSpy marcas(&lst, &ListBox::ItemCheck);
  lst.SetSelected(1, true);
  lst.SetSelected(2, true);
  lst.SetSelected(2, false);
  EXPECT_TRUE(lst.Selected(1));
  EXPECT_FALSE(lst.Selected(2));
  EXPECT_EQ(lst.SelCount(), 1);
  ASSERT_EQ(marcas.count(), 3);
  EXPECT_EQ(marcas.at(0).at(0).toInt(), 1);
}

TEST(TreeView, NodosPorClaveQuitaDeDescendientesYSeleccionSilenciosa) {
  TreeView tvw;
  tvw.show();
  EXPECT_EQ(tvw.AgregaNodo({}, tvwLast, QStringLiteral("E1"), QStringLiteral("Empresa 1")), 1);
  EXPECT_EQ(tvw.AgregaNodo(QStringLiteral("E1"), tvwChild, QStringLiteral("R1"), QStringLiteral("Residuo")),
            2);
  EXPECT_EQ(tvw.AgregaNodo(QStringLiteral("R1"), tvwChild, QStringLiteral("T1"), QStringLiteral("Transp")),
            3);
  EXPECT_EQ(tvw.AgregaNodo({}, tvwLast, QStringLiteral("E2"), QStringLiteral("Empresa 2")), 4);
  // A repeated key or a missing relative adds nothing.
  EXPECT_EQ(tvw.AgregaNodo({}, tvwLast, QStringLiteral("E2"), QStringLiteral("Otra")), 0);
  EXPECT_EQ(tvw.AgregaNodo(QStringLiteral("X"), tvwChild, QStringLiteral("X1"), QStringLiteral("Otra")), 0);
  EXPECT_EQ(tvw.NodeParent(3), 2);
  tvw.SetNodeTag(2, QStringLiteral("Residuo"));
  EXPECT_EQ(tvw.NodeTag(tvw.BuscaClave(QStringLiteral("R1"))), QStringLiteral("Residuo"));

  QSignalSpy clic(&tvw, &TreeView::NodeClick);
  tvw.SetSelected(3, true);
  EXPECT_EQ(tvw.SelectedItem(), 3);
  EXPECT_EQ(clic.count(), 0);

  tvw.Remove(2);
  EXPECT_EQ(tvw.Count(), 2);
  EXPECT_EQ(tvw.BuscaClave(QStringLiteral("T1")), 0);
  EXPECT_EQ(tvw.BuscaClave(QStringLiteral("E2")), 2);
  EXPECT_EQ(tvw.SelectedItem(), 0);
}

TEST(ListView, VistaDeReporteElementosSubelementosYClicksDelUsuario) {
  ListView lvw(nullptr, QStringLiteral("lvwManejo"));
  lvw.SetView(lvwReport);
  lvw.SetMultiSelect(true);
  lvw.AgregaColumna(QStringLiteral("Abreviatura"));
  lvw.AgregaColumna(QStringLiteral("Descripción"));
  for (const char* c : {"R", "CO", "O"}) {
    const int i = lvw.AgregaItem(QString(), QString::fromLatin1(c));
    lvw.SetSubItem(i, 1, QStringLiteral("desc ") + QString::fromLatin1(c));
  }
  lvw.resize(300, 200);
  lvw.show();
  EXPECT_EQ(lvw.ColumnCount(), 2);
  EXPECT_EQ(lvw.Count(), 3);
  EXPECT_EQ(lvw.SubItem(2, 1), QStringLiteral("desc CO"));

  QSignalSpy clic(&lvw, &ListView::ItemClick);
  lvw.SetSelected(1, true);
  lvw.SetSelected(3, true);
  EXPECT_TRUE(lvw.Selected(1) && lvw.Selected(3) && !lvw.Selected(2));
  EXPECT_EQ(clic.count(), 0);
  const QRect r = lvw.visualItemRect(lvw.topLevelItem(1));
  QTest::mouseClick(lvw.viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(clic.count(), 1);
  EXPECT_EQ(clic.at(0).at(0).toInt(), 2);

  lvw.AjustaColumnas();
  EXPECT_TRUE(lvw.isVisible());
  EXPECT_GE(lvw.columnWidth(0) + lvw.columnWidth(1), lvw.viewport()->width());
}

TEST(ListView, OtrasVistasNoCambianAlAjustarColumnas) {
  ListView lvw;
  lvw.SetView(lvwIcon);
  lvw.AgregaColumna(QStringLiteral("A"), 1500);
  lvw.show();
  lvw.AjustaColumnas();
  EXPECT_EQ(lvw.ColumnWidth(1), 1500);
  EXPECT_TRUE(lvw.isVisible());
}

TEST(ImageCombo, ElementosPorClaveYElementoSeleccionadoDesdeUno) {
  ImageList lista;
  QPixmap p(16, 16);
  p.fill(Qt::blue);
  lista.Add(QStringLiteral("Balanza"), p);
  ImageCombo icbo;
  icbo.SetImageList(&lista);
  icbo.AgregaItem(0, QStringLiteral("kg"), QStringLiteral("kg   Kilogramos"), QStringLiteral("Balanza"));
  icbo.AgregaItem(0, QStringLiteral("ton"), QStringLiteral("ton  Toneladas "), QStringLiteral("Balanza"));
  EXPECT_EQ(icbo.SelectedItem(), 0);
  QSignalSpy clic(&icbo, &ImageCombo::Click);
  icbo.SetSelectedItem(icbo.BuscaClave(QStringLiteral("ton")));
  EXPECT_EQ(icbo.Text(), QStringLiteral("ton  Toneladas "));
  EXPECT_EQ(clic.count(), 1);
  EXPECT_FALSE(icbo.itemIcon(0).isNull());
}

TEST(TabStrip, CambiarDePestanaLanzaClickConLaAnterior) {
  TabStrip tab;
  tab.AgregaPestana(QStringLiteral("Nombre"));
  tab.AgregaPestana(QStringLiteral("Transferencias"));
  QSignalSpy clic(&tab, &TabStrip::Click);
  tab.SetTab(1);
  tab.SetTab(0);
  ASSERT_EQ(clic.count(), 2);
  EXPECT_EQ(clic.at(0).at(0).toInt(), 0);
  EXPECT_EQ(clic.at(1).at(0).toInt(), 1);
  EXPECT_EQ(tab.Tab(), 0);
}
