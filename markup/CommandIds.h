#pragma once
// Names of the main window's commands, tool bar buttons and tag tool bar pages. Each id is the
// StringTable number of the item's caption (commands, menus, pages) or hint (tool bar buttons),
// so one number both finds the text and routes the command. Qt-free so the tag command table
// below the application can key its entries by the same names.

namespace cmd {
// The top menus
constexpr int FileMenu = 7608;
constexpr int EditMenu = 7609;
constexpr int ProjectMenu = 7610;
constexpr int OptionsMenu = 7611;
constexpr int TabsMenu = 7612;
constexpr int HelpMenu = 7613;

// File
constexpr int New = 7594;
constexpr int Open = 7595;
constexpr int Reopen = 7596;
constexpr int Close = 7597;
constexpr int CloseAll = 7598;
constexpr int ImportFile = 7599;
constexpr int Save = 7600;
constexpr int SaveAs = 7601;
constexpr int SaveAll = 7602;
constexpr int LastFilesMenu = 7603;
constexpr int Print = 7604;
constexpr int CompressTags = 7708;
constexpr int Exit = 7607;

// Edit
constexpr int Undo = 7614;
constexpr int Redo = 7712;
constexpr int RepeatLastCommand = 7615;
constexpr int Cut = 7616;
constexpr int Copy = 7617;
constexpr int Paste = 7618;
constexpr int Clear = 7619;
constexpr int SelectAll = 7620;
constexpr int Find = 7621;
constexpr int Replace = 7622;
constexpr int FindNext = 7623;
constexpr int ConvertCharacters = 7605;
constexpr int ReturnToCharacters = 7606;
constexpr int RereadInOtherEncoding = 8801;

// Project
constexpr int AddFileToProject = 7624;
constexpr int RemoveFileFromProject = 7625;
constexpr int NewProject = 7626;
constexpr int OpenProject = 7627;
constexpr int CloseProject = 7628;
constexpr int SaveProject = 7629;
constexpr int SaveProjectAs = 7630;
constexpr int OpenAllProjectFiles = 7631;
constexpr int LastProjectsMenu = 7632;
constexpr int ToggleProjectManager = 7633;

// Options
constexpr int Preferences = 7634;
constexpr int ShowStatusBar = 7635;
constexpr int ShowToolBar = 7636;
constexpr int ShowMarginsBar = 7637;
constexpr int ShowInternalBrowser = 7749;
constexpr int PreviewInBrowser1 = 843; // the radio pair choosing the external browser
constexpr int PreviewInBrowser2 = 844;
constexpr int StartInternalBrowser = 842;
constexpr int StartExternalBrowser = 7638;
constexpr int RecolourTags = 7733;

// Tabs: the Common page and its submenus
constexpr int CommonMenu = 7639;
constexpr int Font = 350;
constexpr int FontSizeMenu = 7519;
constexpr int FontSizeMinus7 = 7667;
constexpr int FontSizeMinus6 = 7668;
constexpr int FontSizeMinus5 = 7669;
constexpr int FontSizeMinus4 = 7670;
constexpr int FontSizeMinus3 = 7671;
constexpr int FontSizeMinus2 = 7672;
constexpr int FontSizeMinus1 = 7673;
constexpr int FontSizePlus1 = 7674;
constexpr int FontSizePlus2 = 7675;
constexpr int FontSizePlus3 = 7676;
constexpr int FontSizePlus4 = 7677;
constexpr int FontSizePlus5 = 7678;
constexpr int FontSizePlus6 = 7679;
constexpr int FontSizePlus7 = 7680;
constexpr int HeadingMenu = 7520;
constexpr int Heading1 = 7650;
constexpr int Heading2 = 7651;
constexpr int Heading3 = 7652;
constexpr int Heading4 = 7653;
constexpr int Heading5 = 7654;
constexpr int Heading6 = 7655;
constexpr int Bold = 7522;
constexpr int Italic = 7523;
constexpr int Underline = 7524;
constexpr int AlignLeft = 856;
constexpr int Center = 7521;
constexpr int AlignRight = 857;
constexpr int Blink = 7525;
constexpr int Strike = 7526;
constexpr int PreformattedMenu = 7527;
constexpr int Preformatted = 7664;
constexpr int Preformatted40 = 7665;
constexpr int Preformatted132 = 7666;
constexpr int BlockQuote = 7528;
constexpr int LineBreakMenu = 7529;
constexpr int LineBreak = 7656;
constexpr int LineBreakClearRight = 7657;
constexpr int LineBreakClearLeft = 7658;
constexpr int LineBreakClearAll = 7659;
constexpr int NoLineBreak = 7530;
constexpr int ParagraphMenu = 7531;
constexpr int Paragraph = 7660;
constexpr int ParagraphLeft = 7661;
constexpr int ParagraphCenter = 7662;
constexpr int ParagraphRight = 7663;
constexpr int Comment = 7532;
constexpr int FontColour = 7543;

// Tabs: Specialized
constexpr int SpecializedMenu = 7640;
constexpr int Image = 7533;
constexpr int ImageMap = 7540;
constexpr int DocumentBody = 7539;
constexpr int ExternalLink = 7535;
constexpr int InternalLink = 7536;
constexpr int ExistingDestination = 7747;
constexpr int HorizontalLine = 7534;
constexpr int StyleSheet = 918;
constexpr int JavaApplet = 7541;
constexpr int EmbeddedModule = 7572;
constexpr int BaseFont = 352;
constexpr int SpecialCharacters = 7537;
constexpr int TagsSummary = 7538;

// Tabs: Tables, Frames and Lists
constexpr int TablesMenu = 7641;
constexpr int Table = 589;
constexpr int Frames = 491;
constexpr int OrderedList = 7546;
constexpr int UnorderedList = 7547;
constexpr int DefinitionList = 7548;
constexpr int MenuList = 7549;

// Tabs: Forms
constexpr int FormsMenu = 7642;
constexpr int Form = 7551;
constexpr int CheckBox = 7552;
constexpr int RadioButton = 7553;
constexpr int ListBox = 7554;
constexpr int ComboBox = 7555;
constexpr int TextField = 7556;
constexpr int Password = 7557;
constexpr int TextArea = 7558;
constexpr int Button = 7559;
constexpr int ResetButton = 7560;
constexpr int SubmitButton = 7561;
constexpr int HiddenField = 7562;
constexpr int FormImage = 7563;

// Tabs: Header
constexpr int HeaderMenu = 7643;
constexpr int HeaderProperties = 7564;
constexpr int Base = 7565;
constexpr int Meta = 7566;
constexpr int RelationLink = 7567;
constexpr int IsIndex = 7568;

// Tabs: Extensions
constexpr int ExtensionsMenu = 7644;
constexpr int Object = 912;
constexpr int Marquee = 7569;
constexpr int BackgroundSound = 7570;
constexpr int Table3D = 833;
constexpr int Spacer = 7743;

// Tabs: JavaScript
constexpr int JavaScriptMenu = 7645;
constexpr int DefineScript = 7573;
constexpr int JavaScriptSummary = 7727;
constexpr int Banner = 7575;
constexpr int TimeDate = 7576;
constexpr int UrlList = 7694;
constexpr int TextGradation = 830;
constexpr int SelectImages = 831;
constexpr int AlternativeImages = 832;
constexpr int RotatingImages = 7766;
constexpr int ExplanationWindow = 7728;
constexpr int NewsBox = 7760;
constexpr int ScreenFlash = 868;

// Tabs: Custom Buttons
constexpr int CustomButtonsMenu = 950;
constexpr int ConfigureCustomButtons = 951;

// Help
constexpr int HelpContents = 7646;
constexpr int HtmlReference = 7647;
constexpr int JavaScriptReference = 7756;
constexpr int AppletsHelp = 853;
constexpr int TipOfTheDay = 7757;
constexpr int About = 7649;

// Tool bar and editor context menu
constexpr int FileManager = 924;
constexpr int EditTag = 926;     // caption prefix of the context menu's first item
constexpr int ContextFont = 927; // the context menu's own Font and List items
constexpr int ContextList = 854;
constexpr int QuickImage = 7723;
constexpr int QuickExternalLink = 7724;
constexpr int TagHelp = 869;

// Commands that no menu item or button runs. The edit-tag command runs the table and image map
// launchers by these ids; it holds the editor's drawing until the launcher has narrowed the
// selection.
constexpr int EditTableTag = -589;
constexpr int EditMapTag = -590;

} // namespace cmd

// The main tool bar's buttons and the tag tool bar's own hints, by hint number.
namespace button {

constexpr int NewFile = 7505;
constexpr int OpenFile = 7507;
constexpr int SaveFile = 7508;
constexpr int CloseFile = 7506;
constexpr int NewProject = 7767;
constexpr int OpenProject = 7509;
constexpr int SaveProject = 7510;
constexpr int CloseProject = 7768;
constexpr int Cut = 7513;
constexpr int Copy = 7515;
constexpr int Paste = 7514;
constexpr int Undo = 7516;
constexpr int Redo = 7711;
constexpr int Print = 7511;
constexpr int Find = 7512;
constexpr int StartInternalBrowser = 7769;
constexpr int StartExternalBrowser = 7517;
constexpr int HelpContents = 7770;
constexpr int FileManager = 924;
constexpr int PossibleTags = 7710;
constexpr int ConfigureCustomButtons = 948;

} // namespace button

// The tag tool bar's pages, by tab caption number.
namespace page {

constexpr int Common = 7686;
constexpr int Specialized = 7687;
constexpr int Tables = 7688;
constexpr int Forms = 7689;
constexpr int Header = 7690;
constexpr int Extensions = 7691;
constexpr int JavaScript = 7692;
constexpr int CustomButtons = 949;

} // namespace page
