# The stack of folders, lowest first. A folder may include itself and any folder below
# it, never one above; a lower folder reaches a higher one only through a hook that the
# composition root (app/entry) fills at start-up. Each level is one static library that
# links the level below it; a level that is a sub-folder of another (world/map,
# ui/controls, ui/windows, app/entry) is left out of its parent's library.
#
# The build (cmake/Subsystem.cmake) and the include check (cmake/CheckLayers.cmake) both
# read this list.
set(VELKARIS_LAYERS
  platform
  foundation
  table
  world/map
  3dlib
  resource
  app
  session
  data
  contents
  ui
  world
  actor
  game
  ui/controls
  effect
  skill
  ui/windows
  app/entry)

# Levels whose classes register themselves from static initialisers (effect allocators
# by effect id, skill actions by id): their libraries are linked whole, so the linker
# keeps objects that nothing names.
set(VELKARIS_WHOLE_ARCHIVE_LAYERS effect skill)

# The rank of each level, lowest 0: VELKARIS_LAYER_RANK_<folder>.
set(_velkaris_rank 0)
foreach(_velkaris_layer ${VELKARIS_LAYERS})
  set(VELKARIS_LAYER_RANK_${_velkaris_layer} ${_velkaris_rank})
  math(EXPR _velkaris_rank "${_velkaris_rank} + 1")
endforeach()

# velkaris_layer_of(path out): the level (its folder) that a path relative to the source
# root belongs to, a two-part folder (world/map) before its parent; empty when none.
function(velkaris_layer_of path out)
  string(REGEX MATCH "^[^/]+/[^/]+/" two "${path}")
  string(REGEX REPLACE "/$" "" two "${two}")
  string(REGEX MATCH "^[^/]+/" one "${path}")
  string(REGEX REPLACE "/$" "" one "${one}")
  if(two AND DEFINED VELKARIS_LAYER_RANK_${two})
    set(${out} "${two}" PARENT_SCOPE)
  elseif(one AND DEFINED VELKARIS_LAYER_RANK_${one})
    set(${out} "${one}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
