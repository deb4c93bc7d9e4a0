#pragma once

#include "foundation/math/Matrix.h"
#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <random>

class CWorld;

// The game mode's camera. It orbits a focus point: turned about the vertical axis by the
// longitude (the "rotation"), raised by the latitude and held at a distance. Latitude,
// longitude, distance and the focus each have a target; every update moves the current
// value a tenth of the way toward it. Its view matrix takes world points to view space
// (x right, y down the screen, z away from the eye), in the handedness the ground and
// the models are culled by.
//
// At longitude 0 the eye lies toward -z of the focus, looking toward +z with +x to the
// right; a larger longitude turns the eye about the focus so that what faces angle
// -longitude faces the viewer. A negative latitude lifts the eye (y is negative up).
//
// It keeps a pointer to its world only; whatever it draws or picks is looked up again
// every frame and named by object id.
class CView
{
public:
    static constexpr float kResetLatitude = -45.0f;
    static constexpr float kDefaultDistance = 300.0f;
    // Each update closes this share of the gap between a current value and its target.
    static constexpr float kFollowShare = 0.1f;
    // Shake lengths of StartShake's duration code, in milliseconds.
    static constexpr int kShakeShortMs = 200;
    static constexpr int kShakeLongMs = 650;
    // The occluder ray aims this many pixels (at a 480-line screen) above the player's
    // point, and stops this far short of the camera distance.
    static constexpr float kOccluderLiftPixels = 23.0f;
    static constexpr float kOccluderShortfall = 16.0f;

    explicit CView(CWorld* world = nullptr);
    ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    void SetWorld(CWorld* world) { m_world = world; }
    CWorld* GetWorld() const { return m_world; }

    // Latitude -45, longitude 0, the default distance, currents on their targets, the
    // focus on the player (or where it was), no shake.
    void ResetCamera();
    // Before the view is deleted: no shake, no world.
    void OnExit();
    // One tick: the focus target follows the player, every current value closes a tenth of
    // its gap toward its target (the focus at once while g_isFixedCamera), the shake runs
    // on, then the view matrix and the sprite factors are rebuilt. The target distance is
    // the game mode's to bound: a sitting rider's reaches past the outdoor limit.
    void OnUpdate();
    // One frame: marks what hides the player, then queues the ground and the models, every
    // world object in list order (each filing its pick box), the effects once and the
    // route on the ground.
    void OnRender();

    // Current values (longitude in [0, 360), latitude in [-90, 90]).
    float GetLatitude() const { return m_latitude; }
    float GetLongitude() const { return m_longitude; }
    float GetDistance() const { return m_distance; }
    const Vec3f& GetFocus() const { return m_focus; }
    const Vec3f& GetCurrentFocus() const { return m_currentFocus; }
    float GetTargetLatitude() const { return m_targetLatitude; }
    float GetTargetLongitude() const { return m_targetLongitude; }
    float GetTargetDistance() const { return m_targetDistance; }

    // Targets, reached over the following updates.
    void SetTargetLatitude(float latitude);
    void SetTargetLongitude(float longitude);
    void SetTargetDistance(float distance);
    void SetFocus(const Vec3f& focus) { m_focus = focus; }
    // Current values, taken at once (the view matrix follows).
    void SetLatitude(float latitude);
    void SetLongitude(float longitude);
    void SetDistance(float distance);
    void SetCurrentFocus(const Vec3f& focus);

    // The frame's view matrix, world to view.
    const Matrix& GetViewMatrix() const { return m_viewMatrix; }
    // The same camera seen from another longitude (the shake included).
    void BuildViewMatrixAtLongitude(Matrix* out, float longitude) const;
    // The eye, and the camera's axes as rows (right, down, forward), as the renderer's
    // screen-to-ray conversion takes them.
    const Vec3f& GetEye() const { return m_eye; }
    const Matrix& GetCameraRotation() const { return m_rotation; }
    // The scale of things on the screen against the default distance: 1 at 300, larger
    // nearer.
    float GetZoomFactor() const;

    // The camera shake: amplitudes in view units across, up and along the view; the
    // offsets are random within them, shrinking to nothing over the shake's length.
    void SetShakeAmplitude(float x, float y, float z);
    // on false stops a shake. The length is 200 ms for code 1, the code itself for 650
    // and above, else 650 ms.
    void StartShake(bool on, int code, float x, float y, float z);
    bool IsShaking() const { return m_shakeDurationMs > 0; }
    int GetShakeDurationMs() const { return m_shakeDurationMs; }
    const Vec3f& GetShakeOffset() const { return m_shakeOffset; }

    // Picking. The world ray through a screen pixel; false without a renderer.
    bool ScreenToRay(int32_t x, int32_t y, Ray& out) const;
    // The attribute cell under a screen pixel: the nearest cell surface the ray meets in
    // front of the eye, among the picking blocks it crosses (the first found wins a tie).
    // False, outputs untouched, when it meets none.
    bool PickCellAt(int32_t x, int32_t y, int* cellX, int* cellY) const;

    // Marks the models (and, with ground occluders on, the ground cells) that stand
    // between the eye and the player; every earlier mark goes first.
    void MarkPlayerOccluders();
    void SetGroundOccluders(bool on) { m_groundOccluders = on; }
    bool GetGroundOccluders() const { return m_groundOccluders; }
    // One ground cell drawn over the scene in that colour, after the route (the cell a
    // stall is set on); a negative cell draws none.
    void SetMarkedCell(int cellX, int cellY, uint32_t argb)
    {
        m_markedCellX = cellX;
        m_markedCellY = cellY;
        m_markedCellColour = argb;
    }
    bool GetMarkedCell(int* cellX, int* cellY) const
    {
        *cellX = m_markedCellX;
        *cellY = m_markedCellY;
        return m_markedCellX >= 0 && m_markedCellY >= 0;
    }
    // The square of ground cells within range of a cell drawn over the scene in that
    // colour (the area the macro reporter would report); a negative range draws none.
    void SetMarkedArea(int cellX, int cellY, int range, uint32_t argb)
    {
        m_areaCellX = cellX;
        m_areaCellY = cellY;
        m_areaRange = range;
        m_areaColour = argb;
    }
    int GetMarkedAreaRange() const { return m_areaRange; }

private:
    // The camera at a longitude: eye, axes as rows and the view matrix.
    void Build(float longitude, Vec3f& eye, Matrix& rotation, Matrix& view) const;
    void Rebuild();
    void UpdateSpriteFactors() const;
    void UpdateShake();
    bool PlayerPosition(Vec3f& out) const;

    CWorld* m_world = nullptr;
    Vec3f m_focus;
    Vec3f m_currentFocus;
    float m_latitude = kResetLatitude;
    float m_targetLatitude = kResetLatitude;
    float m_longitude = 0.0f;
    float m_targetLongitude = 0.0f;
    float m_distance = kDefaultDistance;
    float m_targetDistance = kDefaultDistance;

    Matrix m_viewMatrix;
    Matrix m_rotation;
    Vec3f m_eye;

    Vec3f m_shakeAmplitude;
    Vec3f m_shakeOffset;
    int m_shakeDurationMs = 0;
    float m_shakeElapsedMs = 0.0f;
    std::minstd_rand m_shakeRandom{0x5EEDu};

    bool m_groundOccluders = false;
    int m_markedCellX = -1;
    int m_markedCellY = -1;
    uint32_t m_markedCellColour = 0;
    int m_areaCellX = 0;
    int m_areaCellY = 0;
    int m_areaRange = -1;
    uint32_t m_areaColour = 0;
};
