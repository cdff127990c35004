// Carries out the commands of the plotter language that the tokenizer finds,
// keeping the plotter's state (pen, position, scaling, line and fill types,
// polygon buffer, label settings) and handing what the pen does to a
// MoveOutput in page units. A command with a bad parameter, or one it does
// not know, changes nothing; nothing here throws for a file's content. The
// moves it generates beyond those the file writes come out of the file's
// budget of generated moves (MoveBudget).
// Its members are defined by command group: interpreter.cpp (dispatch),
// vector_commands.cpp, area_commands.cpp, setup_commands.cpp and
// label_commands.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arcs.h"
#include "encoded_polyline.h"
#include "file_limits.h"
#include "hatching.h"
#include "label_settings.h"
#include "line_pattern.h"
#include "mnemonic.h"
#include "move_budget.h"
#include "move_output.h"
#include "move_sink.h"
#include "pens.h"
#include "polygon_buffer.h"
#include "scaling.h"

namespace plt::hpgl {

class Interpreter {
 public:
  // Hands `sink` the moves of page `shown_page`, 1 for the first, of a
  // file of `file_size` bytes, whose budget of generated moves that size
  // sets.
  Interpreter(MoveSink& sink, std::uint64_t file_size, int shown_page);

  // What the tokenizer calls (tokenizer.h). A command keeps its first
  // kMaxParameters numbers; a label is drawn in pieces of kLabelPiece bytes,
  // up to kMaxLabelBytes (file_limits.h).
  // Of a command of pairs, Number has only an X left without its Y, a pair
  // begun that moves nothing.
  Syntax Begin(Mnemonic mnemonic);
  void Number(double value) {
    if (streams_curves_) return TakeCurveNumber(value);
    if (count_ < kMaxParameters) parameters_[count_] = value;
    ++count_;
  }
  void Points(std::span<PlotPoint> points);
  void Character(char character);
  void Text(std::string_view text);
  void End();
  char LabelTerminator() const { return labels_.terminator; }

  // The pages with something drawn so far.
  int pages() const { return output_.pages(); }
  // The budget of generated moves, once a shape was drawn simplified.
  std::optional<std::uint64_t> ExceededBudget() const { return budget_.Exceeded(); }

 private:
  // The numbers of the command in progress.
  int count() const { return count_ < kMaxParameters ? count_ : kMaxParameters; }
  double Parameter(int index) const { return parameters_[index]; }
  std::optional<double> Optional(int index) const {
    return index < count() ? std::optional<double>(parameters_[index]) : std::nullopt;
  }
  PlotPoint Pair(int index) const { return {parameters_[index], parameters_[index + 1]}; }

  void Run(Mnemonic mnemonic);
  bool RunVector(Mnemonic mnemonic);
  bool RunArea(Mnemonic mnemonic);
  bool RunSetup(Mnemonic mnemonic);
  bool RunLabel(Mnemonic mnemonic);

  // The pen: moves in page units.
  // Whether the moves of a command may take the quick way; nothing that the
  // answer depends on changes within a command.
  bool PlainPairs() const {
    return scaling_.identity() && !polygon_mode_ && !labels_.symbol && pattern_.solid() && pen_ != 0 &&
           !output_.ClipsToWindow();
  }
  void RaisePen();
  void PlotTo(PlotPoint user);
  void MovePen(PlotPoint to);   // a move of PA, PD, PU, PR, PE: draws a symbol in symbol mode
  void TracePen(PlotPoint to);  // the pen goes to `to`, up or down, into the polygon buffer in polygon mode
  void Draw(PlotPoint from, PlotPoint to);
  PlotPoint UserPosition() const { return scaling_.PageToUser()(position_); }
  PlotPoint ToPage(PlotPoint user) const { return scaling_.UserToPage()(user); }

  // Vector group.
  void ArcAround(PlotPoint centre, double sweep, std::optional<double> chord);
  void ArcThroughPoints(PlotPoint middle, PlotPoint end, std::optional<double> chord);
  void TraceArc(const Arc& arc, double chord_angle);
  double BudgetedChordAngle(const Arc& arc, double chord_angle);
  void Circle(double radius, std::optional<double> chord);
  // BZ and BR: each six numbers, gathered as the command's parameters, are
  // a curve, the pen's position its start.
  void TakeCurveNumber(double value);
  void Curve(std::array<PlotPoint, 3> controls);
  void TakeEncoded(std::string_view data);

  // Rectangles, wedges, polygons and fills.
  void Rectangle(PlotPoint corner, bool fill);
  void Wedge(bool fill);
  void PolygonMode(int mode);
  void ClearPolygon();
  void EdgeShape(const PolygonBuffer& shape);
  void FillShape(const PolygonBuffer& shape, FillRule rule);
  bool Hatch(const FilledArea& area);
  bool MayDrawPolygon(bool& drawn_before, double moves);
  void SetFillType();
  double HatchSpacing() const;

  // Set-up: initialisation, scaling, window, line types, pens.
  void Initialize();
  void SetDefaults();
  void InputP1P2(bool relative);
  void Scale();
  void SetSheet();
  std::optional<Window> SheetWindow() const;
  void InputWindow();
  void SetLineType();
  void UpdatePattern();
  void SelectPen(double number);
  void SetPenColour();
  void SetColourRange();
  void SetPenWidth();
  void SetWidthUnit();
  double DefaultPenWidth() const;
  // Hands the selected pen's colour and width to the output.
  void UpdatePen() { output_.SetPen(pens_.Style(pen_)); }
  Rgb FillColour() const;

  // Labels.
  // The style of labels, simplified when the budget of generated moves
  // cannot pay for the moves that `moves(style)` counts.
  template <typename Moves>
  LabelStyle BudgetedLabelStyle(Moves&& moves) {
    LabelStyle style = labels_.Style(scaling_);
    style.simplified = !budget_.Take(static_cast<double>(moves(style)));
    return style;
  }
  void DrawLabelPiece();
  void EndLabel();
  LabelPen CurrentLabelPen();
  void TakeLabelPen(const LabelPen& pen);
  void PlotCharacters();
  void DefineTextPath();
  void DefineFont(CharacterSet& set);

  // Takes the moves of labels and symbols, which keep the pen's number but
  // not its line type.
  class LabelSink : public MoveSink {
   public:
    explicit LabelSink(Interpreter& interpreter) : interpreter_(interpreter) {}
    void Move(const TPlotCommand& move) override;
    void Fill(const FilledArea& area) override { interpreter_.output_.Fill(area); }

   private:
    Interpreter& interpreter_;
    PlotPoint last_;
  };

  MoveOutput output_;
  MoveBudget budget_;
  LabelSink label_sink_{*this};
  Scaling scaling_;
  LinePattern pattern_;
  PolygonBuffer polygon_;
  bool polygon_edged_ = false;  // since polygon mode last began
  bool polygon_filled_ = false;
  PolygonBuffer shape_;  // rectangles, wedges and circles to edge or fill
  Hatching hatching_;
  EncodedPolyline encoded_;
  LabelSettings labels_;
  std::string label_text_;
  std::size_t label_bytes_ = 0;

  // The command in progress.
  Mnemonic command_ = 0;
  bool streams_pairs_ = false;
  bool plain_pairs_ = false;
  std::optional<PlotPoint> lowered_at_;  // where a PD that moved nowhere lowered the pen
  bool streams_curves_ = false;
  bool relative_curves_ = false;  // BR: the controls relative to the curve's start
  std::array<double, kMaxParameters> parameters_{};
  int count_ = 0;
  std::optional<char> character_;

  // The plotter's state.
  PlotPoint position_;
  bool pen_down_ = false;
  bool relative_ = false;
  int pen_ = 1;
  Pens pens_;
  bool width_relative_ = false;  // WU1: PW in percent of the P1-P2 diagonal, else millimetres
  bool polygon_mode_ = false;
  PlotPoint polygon_start_;
  bool sheet_set_ = false;  // by PS: its hard-clip limits clip
  bool chord_tolerance_ = false;
  struct LineType {
    std::optional<int> type;  // nothing: solid
    double length = 4;        // percent of the P1-P2 diagonal, or millimetres
    bool absolute = false;
  } line_type_, previous_line_type_;
  struct FillType {
    int type = 1;
    double spacing = 0;  // user units; 0: 1 percent of the P1-P2 diagonal
    double angle = 0;
    double shading = 100;  // FT10: percent of the pen's colour
  } fill_;
  PlotPoint carriage_return_;
  bool carriage_return_stale_ = true;  // the pen moved since the last label
};

}  // namespace plt::hpgl
