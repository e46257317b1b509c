-- Report tables of the registration data, the process diagram, Sections I and II, Section III
-- and the earliest table 4.3 layout.
-- Every report table names its system-key column prefix_clve_sis (NRA tables: prefix_nra or
-- prefix_pgral); no other column ends so after its first underscore.
-- Text sizes not fixed by the program are TEXT(255); system keys are 10 characters, NRAs 13,
-- years 4. A key is declared only where the program keys the table; tables whose rows are
-- merely told apart by some columns (and may hold repeated or Null values there) have none.

-- ------------------------------------------------------------------ earliest table 4.3 layout

-- One managed waste of the earliest layout, only read by the migration to the company tree and
-- then deleted. Each copied column is as wide as the column it is copied to.
CREATE TABLE EMPMRP (
  emrp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  emrp_tipo TEXT(255) COLLATE ZQV_NOCASE,
  emrp_clve_trp INTEGER,
  emrp_nom TEXT(15) COLLATE ZQV_NOCASE,
  emrp_clve_resid TEXT(3) COLLATE ZQV_NOCASE,
  emrp_corr TEXT(1) COLLATE ZQV_NOCASE,
  emrp_reac TEXT(1) COLLATE ZQV_NOCASE,
  emrp_expl TEXT(1) COLLATE ZQV_NOCASE,
  emrp_toxi TEXT(1) COLLATE ZQV_NOCASE,
  emrp_infl TEXT(1) COLLATE ZQV_NOCASE,
  emrp_biol TEXT(1) COLLATE ZQV_NOCASE,
  emrp_tipo_tran TEXT(3) COLLATE ZQV_NOCASE,
  emrp_moma TEXT(150) COLLATE ZQV_NOCASE,
  emrp_cant DOUBLE,
  emrp_unid TEXT(4) COLLATE ZQV_NOCASE,
  emrp_otro_res TEXT(60) COLLATE ZQV_NOCASE
);
CREATE INDEX EMPMRP_clve_sis ON EMPMRP (emrp_clve_sis, emrp_tipo);

-- Transport row of a client company of the earliest layout; kept after the migration.
CREATE TABLE TRATREPE (
  trep_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  trep_tipo TEXT(255) COLLATE ZQV_NOCASE,
  trep_clve_trp INTEGER,
  trep_cant DOUBLE,
  trep_unid TEXT(4) COLLATE ZQV_NOCASE,
  trep_nom_tra TEXT(40) COLLATE ZQV_NOCASE,
  trep_num_tra TEXT(30) COLLATE ZQV_NOCASE,
  trep_nom_emp TEXT(40) COLLATE ZQV_NOCASE,
  trep_num_emp TEXT(30) COLLATE ZQV_NOCASE
);
CREATE INDEX TRATREPE_clve_sis ON TRATREPE (trep_clve_sis, trep_tipo, trep_clve_trp);

-- ------------------------------------------------------------------------- registration data

-- Establishment in one report year. The state backup's 38 columns in its order, then the year
-- (every backup selects the row by year and leaves the year out). The unique pair is not a
-- primary key: databases of earlier versions also hold a row that holds only its NRA (Null year).
-- All values are text but esta_nohab, written without quotes.
CREATE TABLE ESTABLE (
  esta_nra TEXT(13) COLLATE ZQV_NOCASE,
  esta_rupa TEXT(255) COLLATE ZQV_NOCASE,
  esta_rfc TEXT(255) COLLATE ZQV_NOCASE,
  esta_nomc TEXT(255) COLLATE ZQV_NOCASE,
  esta_cama TEXT(255) COLLATE ZQV_NOCASE,
  esta_ncam TEXT(255) COLLATE ZQV_NOCASE,
  esta_ca TEXT(255) COLLATE ZQV_NOCASE,
  esta_cmap99 TEXT(255) COLLATE ZQV_NOCASE,
  esta_ind TEXT(255) COLLATE ZQV_NOCASE,
  esta_npin TEXT(255) COLLATE ZQV_NOCASE,
  esta_fiop TEXT(255) COLLATE ZQV_NOCASE,
  esta_emps TEXT(255) COLLATE ZQV_NOCASE,
  esta_inver TEXT(255) COLLATE ZQV_NOCASE,
  esta_maq TEXT(255) COLLATE ZQV_NOCASE,
  esta_corp TEXT(255) COLLATE ZQV_NOCASE,
  esta_ncorp TEXT(255) COLLATE ZQV_NOCASE,
  esta_pcap TEXT(255) COLLATE ZQV_NOCASE,
  esta_zona TEXT(255) COLLATE ZQV_NOCASE,
  esta_coox TEXT(255) COLLATE ZQV_NOCASE,
  esta_cooy TEXT(255) COLLATE ZQV_NOCASE,
  esta_datc TEXT(255) COLLATE ZQV_NOCASE,
  esta_lngr TEXT(255) COLLATE ZQV_NOCASE,
  esta_lnmi TEXT(255) COLLATE ZQV_NOCASE,
  esta_lnse TEXT(255) COLLATE ZQV_NOCASE,
  esta_lwgr TEXT(255) COLLATE ZQV_NOCASE,
  esta_lwmi TEXT(255) COLLATE ZQV_NOCASE,
  esta_lwse TEXT(255) COLLATE ZQV_NOCASE,
  esta_ctap TEXT(255) COLLATE ZQV_NOCASE,
  esta_asnm TEXT(255) COLLATE ZQV_NOCASE,
  esta_apri TEXT(255) COLLATE ZQV_NOCASE,
  esta_dnb TEXT(255) COLLATE ZQV_NOCASE,
  esta_ncor TEXT(255) COLLATE ZQV_NOCASE,
  esta_pcor TEXT(255) COLLATE ZQV_NOCASE,
  esta_ecor TEXT(255) COLLATE ZQV_NOCASE,
  esta_dnb_corp TEXT(255) COLLATE ZQV_NOCASE,
  esta_nra_fede TEXT(255) COLLATE ZQV_NOCASE,
  esta_nra_esta TEXT(255) COLLATE ZQV_NOCASE,
  esta_nohab INTEGER,
  esta_anio TEXT(4) COLLATE ZQV_NOCASE,
  UNIQUE (esta_nra, esta_anio)
);

-- Addresses, telephones and e-mail addresses of an establishment ("M") or of its address for
-- notifications ("F") in one year: the backup's columns in its order, then the year.
-- No key: a person may hold several telephones or e-mail addresses of one kind, and the
-- address rows written by the pages leave tipo_direccion Null.
CREATE TABLE DIRECCION (
  ident_pgral TEXT(13) COLLATE ZQV_NOCASE,
  tipo_direccion TEXT(255) COLLATE ZQV_NOCASE,
  tipo_persona TEXT(255) COLLATE ZQV_NOCASE,
  calle TEXT(255) COLLATE ZQV_NOCASE,
  numero_exterior TEXT(255) COLLATE ZQV_NOCASE,
  edificio TEXT(255) COLLATE ZQV_NOCASE,
  entrada TEXT(255) COLLATE ZQV_NOCASE,
  numero_interior TEXT(255) COLLATE ZQV_NOCASE,
  entre_calle1 TEXT(255) COLLATE ZQV_NOCASE,
  entre_calle2 TEXT(255) COLLATE ZQV_NOCASE,
  colonia_barrio TEXT(255) COLLATE ZQV_NOCASE,
  localidad_poblacion TEXT(255) COLLATE ZQV_NOCASE,
  delegacion_municipio TEXT(255) COLLATE ZQV_NOCASE,
  entidad_federativa TEXT(255) COLLATE ZQV_NOCASE,
  codigo_postal TEXT(255) COLLATE ZQV_NOCASE,
  pais TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_anio TEXT(4) COLLATE ZQV_NOCASE
);
CREATE INDEX DIRECCION_nra ON DIRECCION (ident_pgral, ctcd_anio, tipo_persona);

CREATE TABLE TELEFONO (
  ident_pgral TEXT(13) COLLATE ZQV_NOCASE,
  tipo_persona TEXT(255) COLLATE ZQV_NOCASE,
  tipo_telefono TEXT(2) COLLATE ZQV_NOCASE,
  numero TEXT(255) COLLATE ZQV_NOCASE,
  codigo_area TEXT(255) COLLATE ZQV_NOCASE,
  extension_clave TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_anio TEXT(4) COLLATE ZQV_NOCASE
);
CREATE INDEX TELEFONO_nra ON TELEFONO (ident_pgral, ctcd_anio, tipo_persona);

CREATE TABLE CORREO_ELECTRONICO (
  ident_pgral TEXT(13) COLLATE ZQV_NOCASE,
  tipo_persona TEXT(255) COLLATE ZQV_NOCASE,
  tipo_correo_electronico TEXT(2) COLLATE ZQV_NOCASE,
  direccion_correo TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_anio TEXT(4) COLLATE ZQV_NOCASE
);
CREATE INDEX CORREO_ELECTRONICO_nra ON CORREO_ELECTRONICO (ident_pgral, ctcd_anio, tipo_persona);

-- Observations and suggestions: one row per report, two texts of up to 1500 characters.
CREATE TABLE OBACLASUG (
  obco_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  obco_obs_acla LONGTEXT COLLATE ZQV_NOCASE,
  obco_com_sug LONGTEXT COLLATE ZQV_NOCASE
);
CREATE INDEX OBACLASUG_clve_sis ON OBACLASUG (obco_clve_sis);

-- --------------------------------------------------------------------------- process diagram

-- One process diagram of a report; diag_num is the number typed by the user (digits only).
CREATE TABLE DIAGRAMA (
  diag_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  diag_clve SMALLINT,
  diag_num INTEGER,
  diag_nomb TEXT(255) COLLATE ZQV_NOCASE,
  diag_nom_arch TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (diag_clve_sis, diag_clve)
);

-- One process box or connector of a drawing. nodo_clve is numbered by the database and comes
-- first; nodo_index_c, written only when the diagram is drawn from the table, comes last,
-- the columns between are in the order the save writes them. Font sizes are fixed-point.
-- Connector rows leave nodo_ptem Null, so no key covers it.
CREATE TABLE NODOS (
  nodo_clve INTEGER PRIMARY KEY AUTOINCREMENT,
  nodo_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  nodo_diag SMALLINT,
  nodo_Left FLOAT,
  nodo_Top FLOAT,
  nodo_Width FLOAT,
  nodo_Height FLOAT,
  nodo_index_g INTEGER,
  nodo_Logical BIT,
  nodo_Selectable BIT,
  nodo_xScrollable BIT,
  nodo_yScrollable BIT,
  nodo_Sizeable BIT,
  nodo_Moveable BIT,
  nodo_Hidden BIT,
  nodo_Transparent BIT,
  nodo_Shape INTEGER,
  nodo_ShapeOrientation SMALLINT,
  nodo_PicturePosition INTEGER,
  nodo_Alignment INTEGER,
  nodo_AutoSize INTEGER,
  nodo_DrawStyle INTEGER,
  nodo_DrawWidth FLOAT,
  nodo_FillColor INTEGER,
  nodo_DrawColor INTEGER,
  nodo_ForeColor INTEGER,
  nodo_FontName TEXT(255) COLLATE ZQV_NOCASE,
  nodo_FontSize CURRENCY,
  nodo_FontBold BIT,
  nodo_FontItalic BIT,
  nodo_FontUnderline BIT,
  nodo_FontStrikethrough BIT,
  nodo_Marked BIT,
  nodo_UserData INTEGER,
  nodo_Text TEXT(255) COLLATE ZQV_NOCASE,
  nodo_tag TEXT(255) COLLATE ZQV_NOCASE,
  nodo_Key TEXT(255) COLLATE ZQV_NOCASE,
  nodo_ToolTip TEXT(255) COLLATE ZQV_NOCASE,
  nodo_nump TEXT(255) COLLATE ZQV_NOCASE,
  nodo_ptem TEXT(255) COLLATE ZQV_NOCASE,
  nodo_index_c SMALLINT
);
CREATE INDEX NODOS_diag ON NODOS (nodo_clve_sis, nodo_diag, nodo_ptem);

-- One shown link of a drawing; a diagram's links are rewritten at every save.
-- link_ExtraPoints lists every bend point and can be long.
CREATE TABLE LINKS (
  link_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  link_diag SMALLINT,
  link_Org INTEGER,
  link_Dst INTEGER,
  link_Logical BIT,
  link_Selectable BIT,
  link_Hidden BIT,
  link_LinkStyle INTEGER,
  link_Rigid BIT,
  link_AdjustOrg BIT,
  link_AdjustDst BIT,
  link_ArrowOrg INTEGER,
  link_ArrowDst INTEGER,
  link_ArrowMid INTEGER,
  link_DrawStyle INTEGER,
  link_DrawWidth FLOAT,
  link_DrawColor INTEGER,
  link_ForeColor INTEGER,
  link_Marked BIT,
  link_UserData INTEGER,
  link_Text TEXT(255) COLLATE ZQV_NOCASE,
  link_Tag TEXT(255) COLLATE ZQV_NOCASE,
  link_Key TEXT(255) COLLATE ZQV_NOCASE,
  link_ToolTip TEXT(255) COLLATE ZQV_NOCASE,
  link_ExtraPoints LONGTEXT COLLATE ZQV_NOCASE,
  link_FontName TEXT(255) COLLATE ZQV_NOCASE,
  link_FontSize CURRENCY,
  link_FontBold BIT,
  link_FontItalic BIT,
  link_FontUnderline BIT,
  link_FontStrikethrough BIT
);
CREATE INDEX LINKS_diag ON LINKS (link_clve_sis, link_diag);

-- One process of a diagram; depro_ptem is unique within the report and is the number the
-- Section I and II tables hang on. Flags hold "SI" or "NO".
CREATE TABLE DESCPRO (
  depro_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  depro_diag SMALLINT,
  depro_ptem SMALLINT,
  depro_nomb TEXT(255) COLLATE ZQV_NOCASE,
  depro_subn TEXT(255) COLLATE ZQV_NOCASE,
  depro_mapr TEXT(255) COLLATE ZQV_NOCASE,
  depro_comb TEXT(255) COLLATE ZQV_NOCASE,
  depro_agua TEXT(255) COLLATE ZQV_NOCASE,
  depro_ener TEXT(255) COLLATE ZQV_NOCASE,
  depro_aire TEXT(255) COLLATE ZQV_NOCASE,
  depro_rpel TEXT(255) COLLATE ZQV_NOCASE,
  depro_rsol TEXT(255) COLLATE ZQV_NOCASE,
  depro_suel TEXT(255) COLLATE ZQV_NOCASE,
  depro_ares TEXT(255) COLLATE ZQV_NOCASE,
  depro_trap TEXT(255) COLLATE ZQV_NOCASE,
  depro_trat TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX DESCPRO_ptem ON DESCPRO (depro_clve_sis, depro_diag, depro_ptem);
-- The other tables name a process by its number or by its shown number, whatever the diagram.
CREATE INDEX DESCPRO_proceso ON DESCPRO (depro_clve_sis, depro_ptem);
CREATE INDEX DESCPRO_mostrado ON DESCPRO (depro_clve_sis, depro_subn);

-- One transfer ("RP", "RS" or "AG") of a process; flags hold "SI" or "NO".
CREATE TABLE TRANSFEREN (
  tran_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  tran_diag SMALLINT,
  tran_ptem SMALLINT,
  tran_dest TEXT(255) COLLATE ZQV_NOCASE,
  tran_tipo TEXT(255) COLLATE ZQV_NOCASE,
  tran_ru TEXT(255) COLLATE ZQV_NOCASE,
  tran_re TEXT(255) COLLATE ZQV_NOCASE,
  tran_oe TEXT(255) COLLATE ZQV_NOCASE,
  tran_al TEXT(255) COLLATE ZQV_NOCASE,
  tran_tt TEXT(255) COLLATE ZQV_NOCASE,
  tran_in TEXT(255) COLLATE ZQV_NOCASE,
  tran_df TEXT(255) COLLATE ZQV_NOCASE,
  tran_of TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX TRANSFEREN_ptem ON TRANSFEREN (tran_clve_sis, tran_diag, tran_ptem);

-- --------------------------------------------------- Section I: inputs, products and energy

-- Inputs of table 1.2, numbered per report and type ("PT"/"SS"); mapri_clve is a whole number
-- held as text. The chemical name holds 100 characters (the form widens a narrower column).
CREATE TABLE MATPRI (
  mapri_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  mapri_clve TEXT(255) COLLATE ZQV_NOCASE,
  mapri_tipo TEXT(255) COLLATE ZQV_NOCASE,
  mapri_ncom TEXT(255) COLLATE ZQV_NOCASE,
  mapri_nqui TEXT(100) COLLATE ZQV_NOCASE,
  mapri_cas TEXT(255) COLLATE ZQV_NOCASE,
  mapri_fis TEXT(255) COLLATE ZQV_NOCASE,
  mapri_cant DOUBLE,
  mapri_unid TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX MATPRI_clve ON MATPRI (mapri_clve_sis, mapri_tipo, mapri_clve);

-- Processes that consume an input; pcon_ptem is Null when no process matched.
CREATE TABLE PCONSUM (
  pcon_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  pcon_clve_mapri TEXT(255) COLLATE ZQV_NOCASE,
  pcon_tipo TEXT(255) COLLATE ZQV_NOCASE,
  pcon_ptem INTEGER
);
CREATE INDEX PCONSUM_mapri ON PCONSUM (pcon_clve_sis, pcon_tipo, pcon_clve_mapri);

-- Storage forms of an input. fain_ccap receives either the capacity text or the number 0, so
-- it is text.
CREATE TABLE FORALMIN (
  fain_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  fain_clve_mapri TEXT(255) COLLATE ZQV_NOCASE,
  fain_clve_tipo TEXT(255) COLLATE ZQV_NOCASE,
  fain_clve INTEGER,
  fain_falm TEXT(255) COLLATE ZQV_NOCASE,
  fain_otra TEXT(255) COLLATE ZQV_NOCASE,
  fain_ccap TEXT(255) COLLATE ZQV_NOCASE,
  fain_ucap TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX FORALMIN_mapri ON FORALMIN (fain_clve_sis, fain_clve_tipo, fain_clve_mapri);

-- Products of table 1.3; the form reads the columns by position, in this order.
CREATE TABLE PRODUCTO (
  prod_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  prod_clve INTEGER,
  prod_nomb TEXT(255) COLLATE ZQV_NOCASE,
  prod_nqui TEXT(255) COLLATE ZQV_NOCASE,
  prod_esfi TEXT(255) COLLATE ZQV_NOCASE,
  prod_capp DOUBLE,
  prod_cant DOUBLE,
  prod_unid TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX PRODUCTO_clve ON PRODUCTO (prod_clve_sis, prod_clve);

-- Storage forms of a product.
CREATE TABLE ALMAPROD (
  almp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  almp_clve_prod INTEGER,
  almp_clve TEXT(255) COLLATE ZQV_NOCASE,
  almp_otro TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX ALMAPROD_prod ON ALMAPROD (almp_clve_sis, almp_clve_prod);

-- Fuel (table 1.4.1) and electricity (table 1.4.2) consumption; coen_clve is a whole number
-- held as text; coen_cazu is the sulphur content, a number.
CREATE TABLE CONENER (
  coen_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  coen_clve TEXT(255) COLLATE ZQV_NOCASE,
  coen_arco TEXT(255) COLLATE ZQV_NOCASE,
  coen_tsum TEXT(255) COLLATE ZQV_NOCASE,
  coen_cant DOUBLE,
  coen_unid TEXT(255) COLLATE ZQV_NOCASE,
  coen_otro_ee TEXT(255) COLLATE ZQV_NOCASE,
  coen_otro_cf TEXT(255) COLLATE ZQV_NOCASE,
  coen_cazu DOUBLE
);
CREATE INDEX CONENER_clve_sis ON CONENER (coen_clve_sis, coen_arco);

-- ------------------------------------------------- Section II: equipment, fuel and stacks

-- Equipment or activity of a process (table 2.1.1): at most one row per report and process.
CREATE TABLE PROCOM (
  prco_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  prco_ptem INTEGER,
  prco_nomb TEXT(255) COLLATE ZQV_NOCASE,
  prco_o_eqac TEXT(255) COLLATE ZQV_NOCASE,
  prco_tieop DOUBLE,
  prco_temis TEXT(1) COLLATE ZQV_NOCASE,
  prco_cecc DOUBLE,
  prco_cecu TEXT(255) COLLATE ZQV_NOCASE,
  prco_otra_cecu TEXT(255) COLLATE ZQV_NOCASE,
  prco_tque TEXT(255) COLLATE ZQV_NOCASE,
  prco_otro_tque TEXT(255) COLLATE ZQV_NOCASE,
  prco_db_estatus INTEGER,
  prco_ccde DOUBLE,
  PRIMARY KEY (prco_clve_sis, prco_ptem)
);

-- Fuels of an equipment; comb_tecom is the foreign side of the relation with the energy
-- catalogue.
CREATE TABLE CONSCOMB (
  comb_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  comb_ptem INTEGER,
  comb_tecom TEXT(10) COLLATE ZQV_NOCASE,
  comb_otro TEXT(255) COLLATE ZQV_NOCASE,
  comb_conc DOUBLE,
  comb_conu TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX CONSCOMB_ptem ON CONSCOMB (comb_clve_sis, comb_ptem);
CREATE INDEX CONSCOMB_tecom ON CONSCOMB (comb_tecom);

-- Stacks and ducts (table 2.1.2); velocity, flow and temperature hold a number as typed or
-- "ND", so they are text.
CREATE TABLE DUCTEMI (
  duce_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  duce_ptem SMALLINT,
  duce_ndch TEXT(30) COLLATE ZQV_NOCASE,
  duce_altu DOUBLE,
  duce_altu_pert DOUBLE,
  duce_dint DOUBLE,
  duce_vfg TEXT(255) COLLATE ZQV_NOCASE,
  duce_pdg DOUBLE,
  duce_fse DOUBLE,
  duce_gavo TEXT(255) COLLATE ZQV_NOCASE,
  duce_tms TEXT(255) COLLATE ZQV_NOCASE,
  duce_db_estatus SMALLINT
);
CREATE INDEX DUCTEMI_ptem ON DUCTEMI (duce_clve_sis, duce_ptem);

-- Generation points related to a stack.
CREATE TABLE PGENER (
  pgen_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  pgen_ptem INTEGER,
  pgen_pgen SMALLINT
);
CREATE INDEX PGENER_ptem ON PGENER (pgen_clve_sis, pgen_ptem);

-- ------------------------------------------------ Section II: normed-pollutant monitoring

-- Normed parameters (table 2.2), rewritten whole per report. The norm and the parameter are
-- numeric catalogue keys (the control systems are selected by parameter without quotes),
-- the efficiency holds a number, "NA" or "ND", so it is text.
CREATE TABLE CONTAPARMNOR (
  copn_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  copn_ptem INTEGER,
  copn_norm INTEGER,
  copn_para_norm INTEGER,
  copn_otro_para TEXT(255) COLLATE ZQV_NOCASE,
  copn_vmp_cant DOUBLE,
  copn_vmp_unid TEXT(255) COLLATE ZQV_NOCASE,
  copn_otra_unid TEXT(255) COLLATE ZQV_NOCASE,
  copn_cant_mon1 DOUBLE,
  copn_cant_mon2 DOUBLE,
  copn_cant_mon3 DOUBLE,
  copn_cant_mon4 DOUBLE,
  copn_cant_prom DOUBLE,
  copn_unid_prom TEXT(255) COLLATE ZQV_NOCASE,
  copn_efic TEXT(255) COLLATE ZQV_NOCASE,
  copn_mce TEXT(255) COLLATE ZQV_NOCASE,
  copn_otro_mce TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX CONTAPARMNOR_ptem ON CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_para_norm);

-- Control systems of a normed parameter (an item may carry an empty code). The norm of the
-- parameter row keeps apart the systems of one parameter at one point under two norms; rows
-- without it belong to every norm of the parameter there.
CREATE TABLE SISEQUIC (
  sieq_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  sieq_ptem INTEGER,
  sieq_para_norm INTEGER,
  sieq_equi TEXT(255) COLLATE ZQV_NOCASE,
  sieq_otro TEXT(255) COLLATE ZQV_NOCASE,
  sieq_norm INTEGER
);
CREATE INDEX SISEQUIC_ptem ON SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm);

-- -------------------------------------------------------- Section II: annual air emissions

-- Annual emissions (table 2.3) of the listed pollutants, by code; repeated rows are refused
-- by the form, not by a key.
CREATE TABLE EMIATM (
  eatm_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  eatm_tcon_cas TEXT(255) COLLATE ZQV_NOCASE,
  eatm_ptem SMALLINT,
  eatm_cant DOUBLE,
  eatm_unid TEXT(255) COLLATE ZQV_NOCASE,
  eatm_mest TEXT(255) COLLATE ZQV_NOCASE,
  eatm_otro_om TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX EMIATM_ptem ON EMIATM (eatm_clve_sis, eatm_ptem);

-- Annual emissions of other pollutants, by name: the pollutant name takes the place of the
-- pollutant code.
CREATE TABLE OEMIATM (
  eatm_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  eatm_nombre TEXT(255) COLLATE ZQV_NOCASE,
  eatm_ptem SMALLINT,
  eatm_cant DOUBLE,
  eatm_unid TEXT(255) COLLATE ZQV_NOCASE,
  eatm_mest TEXT(255) COLLATE ZQV_NOCASE,
  eatm_otro_om TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX OEMIATM_ptem ON OEMIATM (eatm_clve_sis, eatm_ptem);

-- ----------------------------------------------------- Section III: water use and discharges

-- Extraction rights (table 3.1).
CREATE TABLE CONAGUA (
  cagu_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  cagu_clve INTEGER,
  cagu_ntas TEXT(255) COLLATE ZQV_NOCASE,
  cagu_regh TEXT(255) COLLATE ZQV_NOCASE,
  cagu_cant DOUBLE,
  cagu_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (cagu_clve_sis, cagu_clve)
);

-- Sources of an extraction right.
CREATE TABLE FUENEXT (
  fuex_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  fuex_clve_cagu INTEGER,
  fuex_clve TEXT(255) COLLATE ZQV_NOCASE,
  fuex_otro TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (fuex_clve_sis, fuex_clve_cagu, fuex_clve)
);

-- Discharges (table 3.2.1): the federal backup's ten columns in its order, then the save
-- marker. dagr_volu is the annual volume in litres.
CREATE TABLE DESAGRE (
  dagr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  dagr_des INTEGER,
  dagr_tipo TEXT(255) COLLATE ZQV_NOCASE,
  dagr_dest TEXT(255) COLLATE ZQV_NOCASE,
  dagr_nomdes TEXT(255) COLLATE ZQV_NOCASE,
  dagr_rehi TEXT(255) COLLATE ZQV_NOCASE,
  dagr_volu DOUBLE,
  dagr_cant DOUBLE,
  dagr_unid TEXT(255) COLLATE ZQV_NOCASE,
  dagr_otro_dest TEXT(255) COLLATE ZQV_NOCASE,
  dagr_db_estatus SMALLINT,
  PRIMARY KEY (dagr_clve_sis, dagr_des)
);

-- Origins of a discharge; a list may give an item with an empty code, so no key.
CREATE TABLE TIPODESC (
  tide_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  tide_des_dagr INTEGER,
  tide_dagr_tipo TEXT(255) COLLATE ZQV_NOCASE,
  tide_clve TEXT(255) COLLATE ZQV_NOCASE,
  tide_otro TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX TIPODESC_des ON TIPODESC (tide_clve_sis, tide_des_dagr);

-- In-plant treatments of a discharge.
CREATE TABLE TRAAGURES (
  tagr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  tagr_des INTEGER,
  tagr_dagr_tipo TEXT(255) COLLATE ZQV_NOCASE,
  tagr_trag TEXT(255) COLLATE ZQV_NOCASE,
  tagr_otro_otta TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX TRAAGURES_des ON TRAAGURES (tagr_clve_sis, tagr_des);

-- Parameters of a discharge (table 3.2.3). Concentrations and loads hold a number as captured,
-- "NA" or "ND", so they are text; the totals are numbers.
CREATE TABLE EMIDESAGUA (
  emag_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  emag_des SMALLINT,
  emag_para INTEGER,
  emag_conc TEXT(255) COLLATE ZQV_NOCASE,
  emag_emis TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (emag_clve_sis, emag_des, emag_para)
);

CREATE TABLE OPEMIAGUA (
  opag_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  opag_des SMALLINT,
  opag_nopa TEXT(255) COLLATE ZQV_NOCASE,
  opag_conc TEXT(255) COLLATE ZQV_NOCASE,
  opag_emis TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (opag_clve_sis, opag_des, opag_nopa)
);

CREATE TABLE TOTEMISAGUA (
  toea_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  toea_para INTEGER,
  toea_emis DOUBLE,
  toea_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (toea_clve_sis, toea_para)
);

CREATE TABLE TOTOTEMISA (
  tooe_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  tooe_nopa TEXT(255) COLLATE ZQV_NOCASE,
  tooe_emis DOUBLE,
  tooe_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (tooe_clve_sis, tooe_nopa)
);
