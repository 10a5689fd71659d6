/*
 * Makes, solves and costs mazes through test::makeAndSolve. Each entry point fills a MazeRecipe
 * and passes it to costed. costed hooks `whenMade` to count the cells still to carve and any
 * tunnel misreading at the instant making ends. After the run it reads the trail fault, the carved
 * grid cells and the clean cells a walk reaches, grouped into pieces. drawnMaze works in a fresh
 * MazeWorkDir with its drawing saved as "thin.bmp", while exampleMaze uses the current directory.
 */
#include "costed_mazes.h"

#include <vector>

#include "bench_mazes.h"
#include "cells_to_carve.h"
#include "platform/picture_files.h"
#include "tunnel_reading.h"

namespace tarnwick::bench {

namespace {

// Makes and solves the recipe's maze, costs it and reads back what it left
// clean of `drawing` (unset: of the drawing it shows).
CostedMaze costed(test::MazeRecipe& recipe, const test::CellPicture* drawing) {
    CostedMaze maze;
    // The hook refers to `maze` by reference; that reference is used only inside the makeAndSolve
    // call below, while `maze` is still alive.
    recipe.whenMade = [&maze](Form57& form) {
        maze.stillToCarve = cellsStillToCarve(form);
        maze.tunnelFault = misreadTunnels(form);
    };
    maze.out = test::makeAndSolve(recipe, passesAside);
    // An unmade maze comes back with every count at zero and both fault texts empty.
    if (!maze.out.made) return maze;
    // The trail is read only for a solved maze; otherwise `trailFault` stays empty.
    if (maze.out.solved) maze.trailFault = test::readTrail(maze.out).fault;
    const State& s = maze.out.state;
    maze.carved = test::carvedGridCells(s, maze.out.madePicture, drawing != nullptr ? &drawing->picture : nullptr);
    // Clean cells are judged against the drawing given, or, without one, against the drawing read
    // back from the made picture.
    const std::vector<test::DrawingCell> clean =
        test::reachedUncarved(drawing != nullptr ? *drawing : drawnCells(s, maze.out.madePicture), s,
                              maze.out.madePicture);
    maze.reachedClean = static_cast<long>(clean.size());
    maze.clean = test::cleanPieces(clean, s);
    return maze;
}

}  // namespace

CostedMaze exampleMaze(const char* item, long wall, std::optional<bool> pipe, std::uint64_t seed,
                       std::uint64_t passesPerCell) {
    test::MazeRecipe recipe;
    recipe.example = item;
    recipe.wall = wall;
    recipe.enterWall = true;
    recipe.seed = seed;
    recipe.width = 800, recipe.height = 600;
    recipe.computerSolves = true;
    recipe.pipeKind = pipe;
    recipe.passesPerCell = passesPerCell;
    return costed(recipe, nullptr);
}

CostedMaze drawnMaze(const test::CellPicture& drawing, const MazeKind& kind, std::uint64_t seed,
                     std::uint64_t passesPerCell, long wall) {
    const int width = drawing.picture.width, height = drawing.picture.height;
    // `dir` lasts until this function returns, so its files are there for the whole make and
    // solve.
    MazeWorkDir dir(width, height);
    savePictureFile(drawing.picture, "thin.bmp");
    test::MazeRecipe recipe = test::drawingRecipe(kind.mazekind, wall, seed, width, height, passesPerCell);
    return costed(recipe, &drawing);
}

CostedMaze thinStrokeMaze(test::ThinStroke drawing, const MazeKind& kind, int width, int height, std::uint64_t seed,
                          std::uint64_t passesPerCell) {
    // Drawn at thinStrokeWall and the kind's stride, then made at drawnMaze's default wall, which
    // is that same size.
    return drawnMaze(test::thinStrokePicture(drawing, width, height, seed, thinStrokeWall, kind.stride), kind, seed,
                     passesPerCell);
}

std::string describe(test::ThinStroke drawing, const MazeKind& kind, int width, int height, std::uint64_t seed) {
    // For example "NAME 3d 800x600 seed 7", where NAME is the stroke's name.
    return std::string(test::thinStrokeName(drawing)) + " " + kind.name + " " + std::to_string(width) + "x" +
           std::to_string(height) + " seed " + std::to_string(seed);
}

}  // namespace tarnwick::bench
